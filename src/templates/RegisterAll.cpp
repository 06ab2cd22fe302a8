#include "shell/startup/App.h"

namespace lf {

void RegisterAllTemplates() {}

}  // namespace lf
