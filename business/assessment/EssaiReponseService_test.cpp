// The body of the service doubles' answer, compiled once per test binary.
#include "business/assessment/EssaiReponseService_test.h"

namespace business::assessment::essai {

core::TRef<core::IResultat> Repondre(TypeReponse AReponse) {
  switch (AReponse) {
    case TypeReponse::Nil: return {};
    case TypeReponse::Succes: return core::CreerRef<core::TResultat>();
    case TypeReponse::Erreur: return core::TRef<core::IResultat>(core::NouvelleErreur(u"refus"));
    default: throw std::runtime_error("panne");
  }
}

}  // namespace business::assessment::essai
