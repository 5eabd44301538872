#include "core/Mappings.h"

namespace core {

// One compiled copy per key and value type.
template struct _TEMPLATE_MAPPING<Cardinal, Cardinal>;
template struct _TEMPLATE_MAPPING<String, Cardinal>;
template struct _TEMPLATE_MAPPING<Cardinal, ListeCardinal>;

}  // namespace core
