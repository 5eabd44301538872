#include "basefiles/ParametresAntiVirus.h"

#include "services/product/ServiceFichierExterneParametresSse.h"

namespace basefiles {

std::vector<core::TGUID> EnregistrerParametresAntiVirus(core::IPersistanceParametresApplicatif& APersistance) {
  return services::product::EnregistrerParametresSse(APersistance);
}

}  // namespace basefiles
