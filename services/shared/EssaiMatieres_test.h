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
#include "model/queries/EssaiVisu_test.h"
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
  TEssaiMatieres() {
    platform::ReinitialiserContexteProcessus();
    Net.SetBaseXi(Base.get());
    PersisterTablesMatieres(Net, *Base);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    Matieres = &CreerService<TServiceMatiere>();
    Metas = &CreerService<TServiceMetaMatiere>();
    Niveaux = &CreerService<TServiceNiveau>();
    Options = &CreerService<TServiceOption>();
    Langues = &CreerService<TServiceLV1>();
    namespace mc = model::contracts;
    Faux.Recenser<mc::IServiceProfesseur>();
    Faux.Recenser<mc::IServiceCoefficientGeneral>();
    Faux.Recenser<mc::IServiceSousMatiere>();
    Faux.Recenser<mc::IServiceService>();
    Faux.Recenser<mc::IServiceRelationMatiereEleve>();
    Faux.Recenser<mc::IServiceRelationMatiereMEF>();
    Faux.Recenser<mc::IServiceRelationMetaMatiereEleve>();
    Faux.Recenser<mc::IServiceCours>();
    Faux.Recenser<mc::IServiceHistorique>();
    Faux.Recenser<mc::IServiceAppreciationAnnuelle>();
    Faux.Recenser<mc::IServiceRelationExamenScolaireMetaMatiere>();
    Faux.Recenser<mc::IServiceRelationElevePilierDeCompetence>();
    Faux.Recenser<mc::IServiceClasse>();
    Faux.Recenser<mc::IServiceRelationNiveauPeriodeNotation>();
    Faux.Recenser<mc::IServiceRelationEtablissementLV1>();
    // The level links are deleted and created for real: the tests read them.
    Faux.Recenser<mc::IServiceRelationNiveauMetaMatiere>().Reaction = [this](const std::string& AOp, void* const* A) {
      auto& liens = *Base->XiRelationNiveauMetaMatiere();
      if (AOp == "Supprimer") liens.DetruireCS(*static_cast<Cardinal*>(A[1]));
      if (AOp == "AffecterNiveauALaMetaMatiere")
        *static_cast<Cardinal*>(A[3]) = Lien(*static_cast<Cardinal*>(A[2]), *static_cast<Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp != "Modifier") return;
      auto voeu = *static_cast<const model::schoollife::TypeOrientationEleve*>(A[2]);
      Base->XiOrientationEleve()->ModifierCS(*static_cast<Cardinal*>(A[1]), voeu);
    };
  }
  ~TEssaiMatieres() override {
    Liste.Vider();
    model::queries::TContexteBaseCourante::Retirer(*Base);
    business::assessment::InstallerBaseVlq({});
    Net.SetBaseXi(nullptr);
    platform::ReinitialiserContexteProcessus();
  }
  template <class S>
  S& CreerService() {
    auto s = shared::CreerService<S>(&Liste, Base.get(), &Net);
    return *s;  // the registered proxy keeps it
  }

  Cardinal Meta(const String& ALibelle, sh::TypeOrigineCreationMetaMatiere AOrigine = {}) {
    return Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
      m.Libelle = ALibelle;
      m.OrigineCreation = AOrigine;
    });
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta) {
    return Ligne(Base->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ALibelle.substr(0, 3);
      m.NumeroMetaMatiere = AMeta;
    });
  }
  // The empty subject of older bases.
  Cardinal MatiereVide() {
    const Cardinal n = Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {});
    Base->XiMatiere()->SetNumeroArticleVide(n);
    return n;
  }
  Cardinal Niveau(const String& ALibelle, sh::TypeOrigineCreationNiveau AOrigine = {}) {
    return Ligne(Base->XiNiveau(), [&](sh::TypeNiveau& n) {
      n.Libelle = ALibelle;
      n.OrigineCreation = AOrigine;
    });
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse) {
    return Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
    });
  }
  Cardinal Lien(Cardinal AMeta, Cardinal ANiveau) {
    return Ligne(Base->XiRelationNiveauMetaMatiere(), [&](as::TypeRelationNiveauMetaMatiere& r) {
      r.NumeroMetaMatiere = AMeta;
      r.NumeroNiveau = ANiveau;
    });
  }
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
  std::vector<std::string> Appels(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& a : Faux.Journal)
      if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
    return r;
  }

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
