/*
 * Passes saving and clearing to the installed handler under the record's own key.
 */
#include "foundation/save/SaveData.h"

#include "foundation/save/SaveUtility.h"

namespace lf {

void SaveData::Save() { SaveUtility::Save(*this, Key()); }

void SaveData::ClearSave() { SaveUtility::ClearSave(Key()); }

}  // namespace lf
