// Resource identifiers shared by the resource script and the program. The skin's pictures are
// RCDATA resources named after their PNG files and need no number; the icon's images are RT_ICON
// resources numbered from 1 in the order of the group.
#pragma once

#define PINDREL_ICON_GROUP 1
#define PINDREL_MANIFEST 1
