#include "shell/startup/App.h"

namespace lf {

void RegisterShowcase();

void RegisterAllTemplates() { RegisterShowcase(); }

}  // namespace lf
