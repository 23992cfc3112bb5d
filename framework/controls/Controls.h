// The control kit in one include.
#pragma once

#include "framework/controls/CheckBox.h"
#include "framework/controls/FlowFields.h"
#include "framework/controls/Form.h"
#include "framework/controls/Guard.h"
#include "framework/controls/Hints.h"
#include "framework/controls/KeyFilter.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/Make.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/ModalResult.h"
#include "framework/controls/NumberField.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
