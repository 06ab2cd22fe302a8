/*
 * Maps shader property names to the block's fields by exact, case-sensitive match. The five colour
 * names share one tint, so the last one set wins.
 */
#include "engine/render/PropertyBlock.h"

namespace lf {

bool PropertyBlock::SetColor(std::string_view name, Color value) {
    if (name == "_Color" || name == "_BaseColor" || name == "_Tint" || name == "_HColor" || name == "_SColor") {
        tint = value;
        return true;
    }
    return false;
}

bool PropertyBlock::SetFloat(std::string_view name, float value) {
    if (name == "_Progress") {
        progress = value;
        return true;
    }
    if (name == "_Emission") {
        emission = value;
        return true;
    }
    return false;
}

}  // namespace lf
