#pragma once
// The medical and disciplinary-file reference services over a product base,
// the tables their proxies name stored, the real medical-link service, and
// fakes of the product services their deletions call.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_ActeMedical.h"
#include "services/shared/ImplServiceQdr_ActeurDossier.h"
#include "services/shared/ImplServiceQdr_DossierMedical.h"
#include "services/shared/ImplServiceQdr_InfoMedicale.h"
#include "services/shared/ImplServiceQdr_LieuDossier.h"
#include "services/shared/ImplServiceQdr_ObjetDossier.h"
#include "services/shared/ImplServiceQdr_RelationDossierInfoMedical.h"

namespace services::shared::essai {

namespace as = model::assessment;
namespace sl = model::schoollife;

class TEssaiDossiers : public TEssaiPersonnes {
 protected:
  TEssaiDossiers();

  // A fake's reaction to a single-row call (Result, row, value): the row's
  // field takes the value, as the real service would; the row ARefus (when
  // given) refuses.
  template <class X, class T>
  TFauxService::TReaction Affecter(X* ATable, Cardinal T::*AChamp, Cardinal ARefus = 0) {
    return [ATable, AChamp, ARefus](const std::string&, void* const* A) {
      const Cardinal n = *static_cast<const Cardinal*>(A[1]);
      if (n == ARefus) throw std::runtime_error("refused");
      auto r = ATable->Get(n);
      r.*AChamp = *static_cast<const Cardinal*>(A[2]);
      ATable->ModifierCS(n, r);
    };
  }
  // A fake's reaction to an array deletion (Result, rows, option): each row
  // goes; the row ARefus (when given) refuses after the others have gone.
  template <class X>
  TFauxService::TReaction Detruire(X* ATable, Cardinal ARefus = 0) {
    return [ATable, ARefus](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
        if (n == ARefus) throw std::runtime_error("refused");
        ATable->DetruireCS(n);
      }
    };
  }

  template <class F>
  Cardinal Eleve(F&& ARemplir) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = Nom(u"ELEVE");
      ARemplir(e);
    });
  }
  Cardinal Acte(const String& ALibelle);
  Cardinal Acteur(const String& ANom);
  Cardinal Lieu(const String& ANom);
  Cardinal Objet(const String& ALibelle);

  TServiceActeMedical* Actes = nullptr;
  TServiceDossierMedical* Dossiers = nullptr;
  TServiceInfoMedicale* Infos = nullptr;
  TServiceRelationDossierInfoMedical* Liens = nullptr;
  TServiceActeurDossier* Acteurs = nullptr;
  TServiceLieuDossier* Lieux = nullptr;
  TServiceObjetDossier* Objets = nullptr;
};

}  // namespace services::shared::essai
