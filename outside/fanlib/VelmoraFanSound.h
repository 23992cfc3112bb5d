/* The Velmora fan sound library: octave-band sound power spectra of the EC
 * fans of the Plafo series, one spectrum at the fan's inlet and one at its
 * outlet, for a working point given as air flow and static pressure.
 *
 * The library takes its data from the file VELMORA_FANSOUND_DATA_FILE in the
 * folder that SET_XML_PATH names (the program's own folder). The file is
 * tab-separated text, UTF-8; its first line names the columns:
 *
 *   MOTOR  M3H  PA  LWI63 .. LWI8000  LWO63 .. LWO8000
 *
 * one row per measured point of one EC motor at full speed: flow (m³/h),
 * static pressure (Pa), then the inlet and the outlet sound power in dB per
 * octave band from 63 to 8000 Hz. Numbers take a decimal comma or point.
 * Lines that are empty or start with '#' are skipped.
 *
 * A request is rated from the points of its motor: between the two measured
 * flows that enclose the requested flow q the reference pressure pr and the
 * spectra are interpolated linearly (outside the measured flows the nearest
 * point is the reference, at its own flow qr), then moved to the requested
 * point by the fan laws of sound power,
 *     Lw = Lw_ref + 10·lg(q / qr) + 20·lg(p / pr),
 * so the sound rises with the flow and with the pressure; a band below 0 dB
 * is 0. Density and temperature are checked and echoed; the spectra do not
 * depend on them. The library is deterministic and keeps nothing but the
 * data of the last SET_XML_PATH between calls.
 *
 * Calls must not overlap in time (the programs call from one thread); the
 * library serialises them all the same.
 */
#ifndef VELMORA_FANSOUND_H
#define VELMORA_FANSOUND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define VELMORA_FANSOUND_API __declspec(dllexport) int32_t __stdcall
#else
#define VELMORA_FANSOUND_API __attribute__((visibility("default"))) int32_t
#endif

/* The data file the library reads from the folder SET_XML_PATH names. */
#define VELMORA_FANSOUND_DATA_FILE "VelmoraFanSound.tsv"
/* Size of the reply buffer the caller provides, terminating zero included. */
#define VELMORA_FANSOUND_REPLY_SIZE 40000

/* Results: 0 success, anything else a failure (no reply written). */
enum {
    FANSOUND_OK = 0,
    FANSOUND_NO_DATA = 1,        /* the folder holds no readable data file */
    FANSOUND_BAD_ARGUMENT = 2,   /* a null pointer where text was expected */
    FANSOUND_NOT_READY = 3,      /* no data loaded: SET_XML_PATH failed or was never called */
    FANSOUND_BAD_REQUEST = 4,    /* not eleven fields, or a number that is not one */
    FANSOUND_UNKNOWN_MOTOR = 5,  /* the data file has no point of the motor */
    FANSOUND_OUT_OF_RANGE = 6    /* flow or pressure not above 0, density or temperature implausible */
};

/* Names the folder of the data file. `path` is the address of a variable
 * that holds the address of a zero-terminated 8-bit text: the folder, with
 * or without a trailing separator. Reads the data file at once. */
VELMORA_FANSOUND_API SET_XML_PATH(const char* const* path);

/* Sound of one fan at one working point.
 *
 * `request`: zero-terminated text of eleven fields separated by ";":
 *   1 motor key (column MOTOR of the fan table), 4 air density (kg/m³),
 *   6 air temperature (°C), 7 static pressure (Pa), 8 air flow (m³/s);
 *   fields 2, 3, 5, 9, 10 and 11 are not used (the programs send "0").
 *   Numbers take a decimal comma or point.
 * `reply`: the address of a variable that holds the address of the
 *   caller's buffer of VELMORA_FANSOUND_REPLY_SIZE bytes. On success the
 *   reply is written there, zero-terminated, and the variable is left
 *   pointing at the buffer. On failure the buffer holds an empty text.
 *
 * The reply has 28 fields, each followed by ";", numbers with a decimal
 * point, sound levels in dB with one decimal:
 *   1 motor key, 2 air flow (m³/s), 3 static pressure (Pa),
 *   4 air density (kg/m³), 5 air temperature (°C),
 *   6 flow (m³/h) and 7 static pressure (Pa) of the reference point,
 *   8 inlet and 9 outlet total sound power, 10 total of both A-weighted,
 *   11 to 18 inlet sound power, 63 to 8000 Hz,
 *   19 to 26 outlet sound power, 63 to 8000 Hz,
 *   27 inlet and 28 outlet total sound power A-weighted. */
VELMORA_FANSOUND_API GET_CALCULATION_FAN_ALONE_PC(const char* request, char** reply);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_FANSOUND_H */
