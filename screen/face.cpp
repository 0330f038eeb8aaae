#include "screen/face.h"

namespace dumo::screen {

void drawFace(Display&, int, int) {}

}  // namespace dumo::screen
