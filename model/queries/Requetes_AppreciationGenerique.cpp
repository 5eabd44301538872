#include "model/queries/Requetes_AppreciationGenerique.h"

namespace model::queries {

using model::assessment::TypeAppreciationGenerique;
using model::assessment::TypeFamilleGenerique;

core::Cardinal TRequetesAppreciationGenerique::TailleMaxPlusGrandeAppreciationGeneriqueBulletinConseil() const {
  return TailleMax({G::Assiduite, G::Autonomie, G::Globale, G::Demande, G::Avis, G::Decision});
}

core::Cardinal TRequetesAppreciationGenerique::TailleMaxPlusGrandeAppreciationGeneriqueBulletinCPE() const {
  return TailleMax({G::CPE});
}

core::Cardinal TRequetesAppreciationGenerique::TailleMaxPlusGrandeAppreciationGeneriqueBulletinProf() const {
  return TailleMax({G::Comportement, G::Progression, G::Conseil});
}

core::Cardinal TRequetesAppreciationGenerique::TailleMaxPlusGrandeAppreciationGeneriqueBilanGeneral() const {
  return TailleMax({G::FG_Annuelle});
}

core::Cardinal TRequetesAppreciationGenerique::TailleMax(const TEnsembleGenres& AGenres) const {
  return detail::TailleMaxTexte(*FXiAppreciationGenerique, &TypeAppreciationGenerique::Libelle,
                                [&](const TypeAppreciationGenerique& A) {
                                  const TypeFamilleGenerique* f = FXiFamilleGenerique->Lire(A.NumeroFamilleGenerique);
                                  return f && AGenres.Contient(f->Genre);
                                });
}

}  // namespace model::queries
