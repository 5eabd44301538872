#pragma once
// A product base with the local services of the subjects, meta-subjects,
// levels, options and languages, and fakes of the product services they
// call, the base registered as the current one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "platform/ContexteProcessus.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Matiere.h"
#include "services/shared/ImplServiceQdr_MetaMatiere.h"
#include "services/shared/ImplServiceQdr_Niveau.h"
#include "services/shared/ImplServiceQdr_Option.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/ResultatBase.h"

namespace services::shared::essai {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using model::queries::essai::Ligne;
namespace as = model::assessment;
namespace sh = model::shared;

class TEssaiMatieres : public ::testing::Test {
 protected:
  TEssaiMatieres();
  ~TEssaiMatieres() override;
  template <class S>
  S& CreerService() {
    auto s = shared::CreerService<S>(&Liste, Base.get(), &Net);
    return *s;  // the registered proxy keeps it
  }

  Cardinal Meta(const String& ALibelle, sh::TypeOrigineCreationMetaMatiere AOrigine = {});
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta);
  // The empty subject of older bases.
  Cardinal MatiereVide();
  Cardinal Niveau(const String& ALibelle, sh::TypeOrigineCreationNiveau AOrigine = {});
  Cardinal Classe(const String& ANom, Cardinal ANiveau);
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse);
  Cardinal Lien(Cardinal AMeta, Cardinal ANiveau);
  // The fake of I deletes from ATable the rows its Supprimer and
  // SupprimerTableau name, as the real service would.
  template <class I, class X>
  void Supprimant(X* ATable) {
    Faux.Recenser<I>().Reaction = [ATable](const std::string& AOp, void* const* A) {
      if (AOp == "Supprimer") ATable->DetruireCS(*static_cast<Cardinal*>(A[1]));
      if (AOp == "SupprimerTableau")
        for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) ATable->DetruireCS(n);
    };
  }
  // The journal's calls of one fake ("Cours."), in order.
  std::vector<std::string> Appels(const std::string& APrefixe) const;

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  TServiceMatiere* Matieres = nullptr;
  TServiceMetaMatiere* Metas = nullptr;
  TServiceNiveau* Niveaux = nullptr;
  TServiceOption* Options = nullptr;
  TServiceLV1* Langues = nullptr;
};

}  // namespace services::shared::essai
