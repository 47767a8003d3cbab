#include "ui/ViewFrame.h"

// Until the main frame class exists there is no frame to ask.
ViewFrameSettings MainFrameViewSettings() { return {}; }
