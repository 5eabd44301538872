#include "model/queries/Requetes_VlqSconet.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::queries {

using model::assessment::TypeEleve;

bool TRequetesVlqSconet::EstUnIdentSconetDisponiblePourLesEleves(Cardinal AIdentSconet, Cardinal ASaufNumeroEleve,
                                                                 bool AIdentSconetValide) const {
  return EstDisponible(AIdentSconet, ASaufNumeroEleve, AIdentSconetValide, PrisParUnEleve());
}

Cardinal TRequetesVlqSconet::DeterminerIdentSconetDisponiblePourLEleve(Cardinal ANumeroEleve,
                                                                       bool& ADonneParSconet) const {
  const TypeEleve* e = FXiEleve->Lire(ANumeroEleve);
  if (!e) return model::shared::kIdentSconetAucun;
  return DeterminerDisponible(e->IdentSconet, e->Ident, ANumeroEleve, PrisParUnEleve(), ADonneParSconet);
}

TRequetesSconet::TEstPris TRequetesVlqSconet::PrisParUnEleve() const {
  return [this](Cardinal v, Cardinal AIgnore) {
    TypeEleve cle{};
    cle.IdentSconet = v;
    for (Cardinal n : FXiEleve->IndexParIdentSconet()->TrouverNumeros(cle, 1))
      if (n != AIgnore) return true;
    return false;
  };
}

}  // namespace model::queries
