/*
 * Defines the runtime data through which archives create both fixture classes by name.
 */
#include "ArchiveFixtures.h"

IMPLEMENT_SERIAL(CDot, CObject, 1)
IMPLEMENT_SERIAL(CTag, CObject, VERSIONABLE_SCHEMA | 2)
