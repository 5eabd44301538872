#include "core/Association.h"

namespace core {

// One compiled copy per key and value type.
template class _TEMPLATE_ASSOC<String, Cardinal>;
template class _TEMPLATE_ASSOC<Cardinal, Cardinal>;
template class _TEMPLATE_ASSOC<Cardinal, String>;
template class _TEMPLATE_ASSOC<Integer, Integer>;
template class _TEMPLATE_ASSOC<String, TObject*>;
template class _TEMPLATE_ASSOC<Cardinal, TObject*>;

}  // namespace core
