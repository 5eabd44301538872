// Meta-subjects, their correspondences, exam tests and the students'
// subjects over the current base, with fakes of the services the wrappers
// call.
#include "business/assessment/VlqMetaMatiere.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqCorrespondanceMetaMatiere.h"
#include "business/assessment/VlqRelationExamenScolaireMetaMatiere.h"
#include "business/assessment/VlqRelationMatiereEleve.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiVisu_test.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::vlq_meta_matiere_test {
namespace {

namespace mc = model::contracts;
namespace as = model::assessment;
namespace sh = model::shared;
using core::TRef;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using T = TRef<core::IResultat>;
using C = Cardinal;
using TOption = objectdb::TypeOptionOperationTableau;

[[noreturn]] void NonAttendu() { throw std::logic_error("operation not expected by this test"); }

// The meta-subjects' service, writing the base as the real one does.
class TFauxMetaMatiere : public core::TObjetInterfacable, public virtual mc::IServiceMetaMatiere {
 public:
  explicit TFauxMetaMatiere(sh::TXiMetaMatiere& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  T Creer(const String& ALibelle, const String& ALibelleLong, C APilier, C& ACree) override {
    Appels.push_back("Creer");
    sh::TypeMetaMatiere m;
    FTable.InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.NumeroPilierDeCompetence = APilier;
    ACree = FTable.CreerCS(m);
    return {};
  }
  T Modifier(C ANumero, const mc::TypeMetaMatiere& AMeta, bool AForcer) override {
    Appels.push_back(AForcer ? "Modifier(force)" : "Modifier");
    auto m = reinterpret_cast<const sh::TypeMetaMatiere&>(AMeta);
    FTable.ModifierCS(ANumero, m);
    return {};
  }
  T ModifierCouleur(C ANumero, core::Integer ACouleur) override {
    Appels.push_back("ModifierCouleur");
    auto m = FTable.Get(ANumero);
    m.CouleurMeta = static_cast<sh::TColor>(ACouleur);
    FTable.ModifierCS(ANumero, m);
    return {};
  }
  T SupprimerTableau(const core::TCardinalDynArray& ANumeros, TOption) override {
    Appels.push_back("SupprimerTableau");
    for (C n : ANumeros) FTable.DetruireCS(n);
    return {};
  }
  T CreerSurModele(const mc::TypeMetaMatiere&, C&) override { NonAttendu(); }
  T ModifierLibelle(C, const String&) override { NonAttendu(); }
  T ModifierCouleurTableau(const core::TCardinalDynArray&, core::Integer, TOption) override { NonAttendu(); }
  T ModifierPilierDeCompetence(C, C) override { NonAttendu(); }
  T Supprimer(C) override { NonAttendu(); }

  std::vector<std::string> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMetaMatiere>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  sh::TXiMetaMatiere& FTable;
};

// The subjects' service: only the change of meta-subject, written in the base.
class TFauxMatiere : public core::TObjetInterfacable, public virtual mc::IServiceMatiere {
 public:
  explicit TFauxMatiere(sh::TXiMatiere& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  void ModifierMetaMatiere(C ANumero, C AMeta) override {
    auto m = FTable.Get(ANumero);
    m.NumeroMetaMatiere = AMeta;
    FTable.ModifierCS(ANumero, m);
  }
  using A = const core::TCardinalDynArray&;
  void CreerSurModele(const mc::TypeMatiere&, C&, bool) override { NonAttendu(); }
  void Creer(const String&, const String&, C, core::Integer, bool, C&, bool) override { NonAttendu(); }
  void ModifierCode(C, const String&) override { NonAttendu(); }
  void ModifierLibelle(C, const String&) override { NonAttendu(); }
  void ModifierCodeEtLibelle(C, const String&, const String&) override { NonAttendu(); }
  void ModifierLibelleLong(C, const String&) override { NonAttendu(); }
  void ModifierCouleur(C, core::Integer) override { NonAttendu(); }
  T ModifierCouleurTableau(A, core::Integer, TOption) override { NonAttendu(); }
  void ModifierEffectifParGroupe(C, C) override { NonAttendu(); }
  T ModifierEffectifParGroupeTableau(A, C, TOption) override { NonAttendu(); }
  void ModifierDiscipline(C, C) override { NonAttendu(); }
  T ModifierDisciplineTableau(A, C, TOption) override { NonAttendu(); }
  T ModifierMetaMatiereTableau(A, C, TOption) override { NonAttendu(); }
  T ModifierEstSpecialite(C, bool) override { NonAttendu(); }
  T ModifierEstSpecialiteTableau(A, bool, TOption) override { NonAttendu(); }
  T ModifierEstLVE(C, bool) override { NonAttendu(); }
  T ModifierEstLVETableau(A, bool, TOption) override { NonAttendu(); }
  void Supprimer(C) override { NonAttendu(); }
  T SupprimerTableau(A, TOption) override { NonAttendu(); }
  T SupprimerToutes(TOption) override { NonAttendu(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMatiere>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  sh::TXiMatiere& FTable;
};

// The subject-student rows' service: deletions and year changes in the base.
class TFauxRelationMatiereEleve : public core::TObjetInterfacable, public virtual mc::IServiceRelationMatiereEleve {
 public:
  explicit TFauxRelationMatiereEleve(as::TXiRelationMatiereEleve& ATable)
      : core::TObjetInterfacable(false), FTable(ATable) {}
  T Supprimer(C ANumero) override {
    Appels.push_back("Supprimer(" + std::to_string(ANumero) + ")");
    FTable.DetruireCS(ANumero);
    return {};
  }
  T Modifier(C ANumero, const mc::TypeRelationMatiereEleve& ARelation) override {
    auto r = reinterpret_cast<const as::TypeRelationMatiereEleve&>(ARelation);
    FTable.ModifierCS(ANumero, r);
    return {};
  }
  T AjouterMatiereALEleve(C AMatiere, C AEleve, C AOrdre, mc::TypeGenreAnnee AGenre, bool, C& ACree) override {
    as::TypeRelationMatiereEleve r;
    r.NumeroMatiere = AMatiere;
    r.NumeroEleve = AEleve;
    r.Ordre = AOrdre;
    r.GenreAnnee = static_cast<as::TypeGenreAnnee>(static_cast<uint8_t>(AGenre));
    ACree = FTable.CreerCS(r);
    return {};
  }
  T CreerSurModele(const mc::TypeRelationMatiereEleve&, C&) override { NonAttendu(); }
  T Creer(mc::TypeGenreAnnee, C, C, C, C&) override { NonAttendu(); }
  T ModifierNumeroMatiere(C, C) override { NonAttendu(); }
  T SupprimerTableau(const core::TCardinalDynArray&, TOption) override { NonAttendu(); }

  std::vector<std::string> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationMatiereEleve>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  as::TXiRelationMatiereEleve& FTable;
};

class TMetaMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    Recenser<mc::IServiceMetaMatiere>(&Metas);
    Recenser<mc::IServiceMatiere>(&Matieres);
    Recenser<mc::IServiceRelationMatiereEleve>(&Relations);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    TBaseVlq v;
    v.Matieres = Base->XiMatiere();
    v.MetaMatieres = Base->XiMetaMatiere();
    v.Niveaux = Base->XiNiveau();
    v.Eleves = Base->XiEleve();
    v.RelationsMetaMatiereEleve = Base->XiRelationMetaMatiereEleve();
    v.ExamensScolaires = Base->XiExamenScolaire();
    v.RelationsExamenScolaireMetaMatiere = Base->XiRelationExamenScolaireMetaMatiere();
    v.CorrespondancesMetaMatiere = Base->XiCorrespondanceMetaMatiere();
    v.RelationsMatiereEleve = Base->XiRelationMatiereEleve();
    v.Historiques = Base->XiHistorique();
    v.AppreciationsAnnuelles = Base->XiAppreciationAnnuelle();
    v.Proxies = &Liste;
    InstallerBaseVlq(v);
  }
  void TearDown() override {
    InstallerBaseVlq({});
    model::queries::TContexteBaseCourante::Retirer(*Base);
    Liste.Vider();
    platform::ReinitialiserContexteProcessus();
  }
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  Cardinal Meta(const String& ALibelle, const String& ALibelleLong = u"",
                sh::TypeOrigineCreationMetaMatiere AOrigine = {}) {
    return Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
      m.Libelle = ALibelle;
      m.LibelleLong = ALibelleLong;
      m.OrigineCreation = AOrigine;
    });
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta) {
    return Ligne(Base->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ALibelle.substr(0, 2);
      m.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal Relation(as::TypeGenreAnnee AGenre, Cardinal AMatiere, Cardinal AEleve, Cardinal AOrdre) {
    return Ligne(Base->XiRelationMatiereEleve(), [&](as::TypeRelationMatiereEleve& r) {
      r.GenreAnnee = AGenre;
      r.NumeroMatiere = AMatiere;
      r.NumeroEleve = AEleve;
      r.Ordre = AOrdre;
    });
  }
  String LibelleLong(Cardinal AMeta) { return Base->XiMetaMatiere()->Get(AMeta).LibelleLong; }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxMetaMatiere Metas{*Base->XiMetaMatiere()};
  TFauxMatiere Matieres{*Base->XiMatiere()};
  TFauxRelationMatiereEleve Relations{*Base->XiRelationMatiereEleve()};
};

TEST_F(TMetaMatieres, LabelsAndTheirTests) {
  const Cardinal lv1 = Meta(u"LV1"), minuscule = Meta(u"lv1"), latin = Meta(u"LATIN", u"OPTION FACULTATIVE");
  const Cardinal arts = Meta(u"ARTS PLASTIQUES", u"ARTS");
  EXPECT_TRUE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(lv1));
  EXPECT_FALSE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(minuscule));
  EXPECT_TRUE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(latin));
  EXPECT_FALSE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(latin + 100));
  EXPECT_EQ(TMetaMatiere::ListeHistoireDesArts(), (TCardinalDynArray{arts, 0, 0}));
  EXPECT_EQ(TMetaMatiere::StrLibelle(arts), u"ARTS PLASTIQUES-ARTS");
  EXPECT_THROW(TMetaMatiere::StrLibelle(arts + 100), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(TMetaMatiere::GetArticleNumero(u"arts plastiques"), arts);
  EXPECT_EQ(TMetaMatiere::GetArticleNumero(0, u"LATIN"), latin);
  ASSERT_TRUE(AccederAMetaMatiereDeLibelle(u"LATIN"));
  EXPECT_EQ(StrLibelleLongMetaMatiereCourante(true), u"OPTION FACULTATIVE LATIN");
  EXPECT_EQ(StrLibelleLongMetaMatiereCourante(false), u"OPTION FACULTATIVE");
  EXPECT_EQ(StrLibelleLongMetaMatiere(arts, true), u"ARTS");
  EXPECT_FALSE(AccederAMetaMatiereDeLibelle(u"LATI"));
}

TEST_F(TMetaMatieres, CorrespondenceAndExamLookups) {
  const Cardinal c = Ligne(Base->XiCorrespondanceMetaMatiere(), [](as::TypeCorrespondanceMetaMatiere& r) {
    r.LibelleMatiere = u"ANGLAIS";
    r.LibelleCourtMeta = u"LV1";
  });
  EXPECT_EQ(TCorrespondanceMetaMatiere::GetArticleNumero(u"anglais"), c);
  EXPECT_EQ(TCorrespondanceMetaMatiere::GetArticleNumero(0, u"ANGLAIS"), c);
  EXPECT_FALSE(TCorrespondanceMetaMatiere::Existe(u"ANGLAIS LV2"));
  const Cardinal meta = Meta(u"MATHEMATIQUES");
  const Cardinal examen = Ligne(Base->XiExamenScolaire(), [](sh::TypeExamenScolaire&) {});
  const Cardinal test = Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
    r.NumeroExamenScolaire = examen;
    r.NumeroMetaMatiere = meta;
  });
  EXPECT_EQ(TRelationExamenScolaireMetaMatiere::GetNumero(meta, examen), test);
  EXPECT_FALSE(TRelationExamenScolaireMetaMatiere::Existe(meta, examen + 1));
  EXPECT_TRUE(MetaMatiereEstDansUnExamen(meta));
  EXPECT_TRUE(MetaMatiereEstUtilisee(meta));
  ASSERT_TRUE(Base->XiExamenScolaire()->AccederParNumero(examen));
  std::vector<String> vues;
  ParcourirMetaMatieresDeLExamenCourant([&] {
    vues.push_back(StrLibelleMetaMatiereCourante());
    return false;
  });
  EXPECT_THAT(vues, ElementsAre(u"MATHEMATIQUES"));
}

TEST_F(TMetaMatieres, UnusedMetaSubjectsGoInOneCallAndNoneMeansNoCall) {
  const Cardinal utilisee = Meta(u"FRANCAIS");
  Matiere(u"FRANCAIS", utilisee);
  const Cardinal historique = Meta(u"LATIN");
  Ligne(Base->XiHistorique(), [&](as::TypeHistorique& h) { h.NumeroMetaMatiere = historique; });
  Meta(u"B2I", u"", sh::TypeOrigineCreationMetaMatiere::OCMM_Pre_B2I);
  EXPECT_TRUE(SupprimerMetaMatieresInutilisees());
  EXPECT_TRUE(Metas.Appels.empty());
  const Cardinal inutile = Meta(u"GREC");
  EXPECT_TRUE(MetaMatiereNonSupprimable(utilisee));
  EXPECT_FALSE(MetaMatiereNonSupprimable(inutile));
  EXPECT_TRUE(SupprimerMetaMatieresInutilisees());
  EXPECT_THAT(Metas.Appels, ElementsAre("SupprimerTableau"));
  EXPECT_FALSE(Base->XiMetaMatiere()->Existe(inutile));
  EXPECT_TRUE(Base->XiMetaMatiere()->Existe(historique));
}

TEST_F(TMetaMatieres, SubjectWithoutCorrespondenceGetsAColouredMetaSubjectOfItsLabel) {
  const Cardinal ancienne = Meta(u"ANCIENNE");
  const Cardinal s = Matiere(u"ASTRONOMIE", ancienne);
  EXPECT_TRUE(AffecterMetaMatiereParCorrespondance(s, 0x123456));
  const Cardinal meta = Base->XiMatiere()->Get(s).NumeroMetaMatiere;
  ASSERT_NE(meta, ancienne);
  EXPECT_EQ(String(Base->XiMetaMatiere()->Get(meta).Libelle), u"ASTRONOMIE");
  EXPECT_EQ(Base->XiMetaMatiere()->Get(meta).CouleurMeta, 0x123456u);
  EXPECT_THAT(Metas.Appels, ElementsAre("Creer", "ModifierCouleur", "SupprimerTableau"));
  EXPECT_FALSE(Base->XiMetaMatiere()->Existe(ancienne)) << "left unused";
  // With a correspondence, the existing meta-subject it names is taken.
  const Cardinal lv1 = Meta(u"LV1");
  Ligne(Base->XiCorrespondanceMetaMatiere(), [](as::TypeCorrespondanceMetaMatiere& r) {
    r.LibelleMatiere = u"ANGLAIS";
    r.LibelleCourtMeta = u"LV1";
  });
  const Cardinal anglais = Matiere(u"ANGLAIS", 0);
  EXPECT_TRUE(AffecterMetaMatiereParCorrespondance(anglais, 0));
  EXPECT_EQ(Base->XiMatiere()->Get(anglais).NumeroMetaMatiere, lv1);
  EXPECT_FALSE(AffecterMetaMatiereParCorrespondance(anglais + 100, 0));
}

TEST_F(TMetaMatieres, LoadCorrectionByVersionWritesBuiltInRowsToo) {
  const Cardinal a2 = Meta(u"NIVEAU A2 EN LANGUE ETRANGERE", u"",
                           sh::TypeOrigineCreationMetaMatiere::OCMM_Pre_NiveauA2EnLangueEtrangere);
  const Cardinal hda = Meta(u"HISTOIRE DES ARTS", u"x");
  const Cardinal vs = Meta(u"VIE SCOLAIRE", u"x");
  EXPECT_TRUE(CorrigerMetaMatieresAuChargement(core::TypeVersion(9, 0, 0, 99)));
  EXPECT_EQ(LibelleLong(a2), u"NIVEAU A2 EN LANGUE");
  EXPECT_EQ(LibelleLong(hda), u"HISTOIRE DES ARTS");
  EXPECT_EQ(LibelleLong(vs), u"x") << "8.0.0.15 and later keep it";
  EXPECT_THAT(Metas.Appels, ElementsAre("Modifier(force)", "Modifier(force)"));
  Metas.Appels.clear();
  EXPECT_TRUE(CorrigerMetaMatieresAuChargement(core::TypeVersion(11, 0, 1, 0)));
  EXPECT_TRUE(Metas.Appels.empty());
}

TEST_F(TMetaMatieres, OrdersAreTakenBackOnlyDuringAConversion) {
  const auto meta = [&](const String& ALibelle) {
    return Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
      m.Libelle = ALibelle;
      m.Ordre = 0;
    });
  };
  const Cardinal b = meta(u"B"), a = meta(u"A");
  EXPECT_TRUE(OrdresMetaMatieresAReprendre());  // both at 0
  CorrigerMetaMatieresAuChargement(core::TypeVersion(12));
  EXPECT_EQ(Base->XiMetaMatiere()->Get(a).Ordre, 0u);
  objectdb::jouet::TBaseJouet net;
  auto conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  const objectdb::TNetBase::TChargementEnCours enCours(net, conversion);
  ModifierBaseVlq().NetBase = &net;
  CorrigerMetaMatieresAuChargement(core::TypeVersion(12));
  ModifierBaseVlq().NetBase = nullptr;
  EXPECT_EQ(Base->XiMetaMatiere()->Get(a).Ordre, 1u);
  EXPECT_EQ(Base->XiMetaMatiere()->Get(b).Ordre, 2u);
  EXPECT_FALSE(OrdresMetaMatieresAReprendre());
}

TEST_F(TMetaMatieres, StudentSubjectsByYearAndThePurge) {
  const Cardinal vide = Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {});
  Base->XiMatiere()->SetNumeroArticleVide(vide);
  const Cardinal s = Matiere(u"MATHS", 0);
  const Cardinal e = Ligne(Base->XiEleve(), [](as::TypeEleve&) {});
  const auto P = as::TypeGenreAnnee::IA_Precedente, E = as::TypeGenreAnnee::IA_Encours;
  const Cardinal courante = Relation(E, s, e, 1);
  const Cardinal precedente = Relation(P, s, e, 1);
  const Cardinal surVide = Relation(E, vide, e, 2);
  EXPECT_EQ(TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(P, s), TCardinalDynArray{precedente});
  EXPECT_EQ(TRelationMatiereEleve::GetArticleNumeroParOrdre(E, e, 2), surVide);
  EXPECT_EQ(TRelationMatiereEleve::GetListeArticlesDAnneeEtEleve(E, e).size(), 2u);
  EXPECT_EQ(PurgerRelationsMatiereEleveALaConversion(), 0u) << "no conversion";
  EXPECT_EQ(PurgerRelationsMatiereEleveInvalides(), 1u);
  EXPECT_THAT(Relations.Appels, ElementsAre("Supprimer(" + std::to_string(surVide) + ")"));
  EXPECT_TRUE(Base->XiRelationMatiereEleve()->Existe(courante));
  // The change of year: a previous-year copy of the current row.
  Base->XiRelationMatiereEleve()->DetruireCS(precedente);
  ASSERT_TRUE(Base->XiRelationMatiereEleve()->AccederParNumero(courante));
  CopierRelationMatiereEleveCouranteEnAnneePrecedente();
  EXPECT_EQ(TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(P, s).size(), 1u);
  EXPECT_EQ(TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(E, s), TCardinalDynArray{courante});
}

}  // namespace
}  // namespace business::assessment::vlq_meta_matiere_test
