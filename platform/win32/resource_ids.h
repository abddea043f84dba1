// Resource identifiers shared by the resource script and the program. The skin's pictures are
// RCDATA resources named after their PNG files and need no number.
#pragma once

#define PINDREL_ICON_GROUP 1
#define PINDREL_ICON_IMAGE 1
