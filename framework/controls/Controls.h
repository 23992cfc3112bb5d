// The control kit in one include.
#pragma once

#include "CheckBox.h"
#include "FlowFields.h"
#include "Form.h"
#include "Hints.h"
#include "KeyFilter.h"
#include "LookupCombo.h"
#include "Make.h"
#include "MessageDlg.h"
#include "ModalResult.h"
#include "RadioGroup.h"
#include "StringGrid.h"
