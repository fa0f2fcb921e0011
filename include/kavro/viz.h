/* kavro engine: the one exported entry point of the shared library.
 *
 * A front end writes the input data file and NAMES.DAT (six lines: input data file, output
 * report, plot output file, run message file, user name, company name) in the working directory,
 * then calls VIZ with key 3559. The engine reads the input, writes the three output files and
 * returns:
 *   > 0   the run failed: 100 + N after input error N, 200 + N after runtime error N;
 *   99    the key was not 3559 (nothing was done);
 *   < 0   the run ended normally with warnings: minus the warning number when one kind of
 *         warning was recorded, -300 when several kinds were;
 *   0     the run ended normally without warnings.
 * The engine is not re-entrant: call it from one thread at a time. */
#ifndef KAVRO_VIZ_H
#define KAVRO_VIZ_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KAVRO_VIZ_KEY 3559

__attribute__((visibility("default"))) int32_t VIZ(int32_t* key);

#ifdef __cplusplus
}
#endif

#endif
