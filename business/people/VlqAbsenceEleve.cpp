#include "business/people/VlqAbsenceEleve.h"

namespace business::people {}  // namespace business::people
