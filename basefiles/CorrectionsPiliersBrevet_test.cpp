// The load-time corrections around pillars and memberships, over a
// client-server base whose proxy list holds doubles of the relation
// services that write the base as the real ones do; and the consultation
// window under a manual clock.
#include "basefiles/CorrectionsPiliersBrevet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/OptionsApplication.h"
#include "basefiles/EssaiBasefiles_test.h"
#include "core/BoiteMessage.h"
#include "core/ObjetInterfacable.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "objectdb/ChargementBase.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Horloge.h"

namespace basefiles::correctionspiliersbrevet_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
namespace sh = model::shared;
namespace sl = model::schoollife;
using core::String;
using core::TDateTime;
using core::TypeVersion;
using model::queries::essai::Ligne;
using R = core::TRef<core::IResultat>;
using C = core::Cardinal;
using V = core::TCardinalDynArray;

[[noreturn]] void NonAttendu() { throw std::logic_error("operation not expected by this test"); }

class TFauxRelationsPilier : public core::TObjetInterfacable,
                             public virtual mc::IServiceRelationElevePilierDeCompetence {
 public:
  explicit TFauxRelationsPilier(as::TXiRelationElevePilierDeCompetence& ATable)
      : core::TObjetInterfacable(false), FTable(ATable) {}
  R Creer(C AEleve, C APilier, C APalier, C AService, C& ACree) override {
    Creations.push_back({AEleve, APilier, APalier, AService});
    ACree = objectdb::CreerLigneNeuve(FTable, [&](as::TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
      r.NumeroService = AService;
    });
    return {};
  }
  R SupprimerTableau(const V& ANumeros, objectdb::TypeOptionOperationTableau AOption) override {
    Suppressions.push_back(ANumeros);
    EXPECT_EQ(AOption, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    for (C n : ANumeros) FTable.DetruireArticle(n);
    return {};
  }
  R CreerSurModele(const mc::TypeRelationElevePilierDeCompetence&, C&) override { NonAttendu(); }
  R AjouteNouvellesRelationsElevePilierLVE(C) override { NonAttendu(); }
  R AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(C, bool, bool) override { NonAttendu(); }
  R ModifierService(C, C) override { NonAttendu(); }
  R ModifierEvaluation(C ANumero, mc::TypeEvaluationCompetence AEvaluation) override {
    Evaluations.push_back({ANumero, static_cast<C>(AEvaluation)});
    auto r = FTable.Get(ANumero);
    r.Evaluation = static_cast<sh::TypeEvaluationCompetence>(AEvaluation);
    FTable.ModifierArticle(ANumero, r);
    return {};
  }
  R ModifierObservation(C, const core::String&) override { NonAttendu(); }
  R ModifierEvaluationTableau(const V&, mc::TypeEvaluationCompetence, objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  R ModifierDate(C, TDateTime) override { NonAttendu(); }
  R ModifierDatePourTableau(const V&, TDateTime, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  std::vector<V> Creations;
  std::vector<V> Suppressions;
  std::vector<V> Evaluations;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationElevePilierDeCompetence>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  as::TXiRelationElevePilierDeCompetence& FTable;
};

// The end-date change of a membership table; refuses the rows it is told.
template <class T>
struct TDatesFin {
  explicit TDatesFin(T& ATable) : Table(ATable) {}
  T& Table;
  std::vector<C> Refusees;
  std::vector<C> Appels;
  R ModifierDateFin(C ANumero, TDateTime ADateFin) {
    Appels.push_back(ANumero);
    if (std::find(Refusees.begin(), Refusees.end(), ANumero) != Refusees.end()) return core::NouvelleErreur(u"refusé");
    auto r = Table.Get(ANumero);
    r.DateFin = ADateFin;
    Table.ModifierArticle(ANumero, r);
    return {};
  }
};

class TFauxGroupeEleve : public core::TObjetInterfacable, public virtual mc::IServiceRelationGroupeEleve {
 public:
  explicit TFauxGroupeEleve(as::TXiRelationGroupeEleve& ATable) : core::TObjetInterfacable(false), Dates(ATable) {}
  R ModifierDateFin(C ANumero, TDateTime ADateFin) override { return Dates.ModifierDateFin(ANumero, ADateFin); }
  R CreerSurModele(const mc::TypeRelationGroupeEleve&, C&) override { NonAttendu(); }
  R Creer(C, C, TDateTime, TDateTime, C&) override { NonAttendu(); }
  R AjouterEleveAuGroupe(C, C, TDateTime, TDateTime) override { NonAttendu(); }
  R SupprimerEleveDuGroupe(C, C, TDateTime, TDateTime) override { NonAttendu(); }
  R SupprimerRelationGroupeEleve(C, TDateTime, TDateTime) override { NonAttendu(); }
  R Modifier(C, const mc::TypeRelationGroupeEleve&) override { NonAttendu(); }
  R ModifierDateDebut(C, TDateTime) override { NonAttendu(); }
  R ModifierDateDebutTableau(const V&, TDateTime, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
  R ModifierDateFinTableau(const V&, TDateTime, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
  R Detruire(C) override { NonAttendu(); }
  TDatesFin<as::TXiRelationGroupeEleve> Dates;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationGroupeEleve>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TFauxClasseEleve : public core::TObjetInterfacable, public virtual mc::IServiceRelationClasseEleve {
 public:
  explicit TFauxClasseEleve(as::TXiRelationClasseEleve& ATable) : core::TObjetInterfacable(false), Dates(ATable) {}
  R ModifierDateFin(C ANumero, TDateTime ADateFin) override { return Dates.ModifierDateFin(ANumero, ADateFin); }
  R AffecterEleveALaClasse(C, C, TDateTime, TDateTime) override { NonAttendu(); }
  R AffecterClasseTableauEleves(const V&, C, TDateTime, TDateTime, objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  R CreerSurModele(const mc::TypeRelationClasseEleve&, C&) override { NonAttendu(); }
  R Creer(C, C, TDateTime, TDateTime, C&) override { NonAttendu(); }
  R Modifier(C, const mc::TypeRelationClasseEleve&) override { NonAttendu(); }
  R ModifierDateDebut(C, TDateTime) override { NonAttendu(); }
  R ModifierDateDebutTableau(const V&, TDateTime, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
  R ModifierDateFinTableau(const V&, TDateTime, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  TDatesFin<as::TXiRelationClasseEleve> Dates;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationClasseEleve>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TFauxInfosBrevet : public core::TObjetInterfacable, public virtual mc::IServiceInfosBrevetEleve {
 public:
  explicit TFauxInfosBrevet(as::TXiInfosBrevetEleve& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  R ModifierRelationElevePilier(C ANumero, C ARelation) override {
    Modifications.push_back({ANumero, ARelation});
    auto i = FTable.Get(ANumero);
    i.NumeroRelationElevePilier = ARelation;
    FTable.ModifierArticle(ANumero, i);
    return {};
  }
  R CreerSurModele(const mc::TypeInfosBrevetEleve&, C&) override { NonAttendu(); }
  R Creer(C, C, C&) override { NonAttendu(); }
  R ModifierEvaluationA2LangueRegionale(C, C) override { NonAttendu(); }
  R ModifierAvisBrevet(C, mc::TypeAvisBrevet) override { NonAttendu(); }
  R ModifierAttestationSocleCommun(C, mc::TypeEvaluationCompetence) override { NonAttendu(); }
  R ModifierAttestationSocleCommunTableauInfosBrevet(const V&, mc::TypeEvaluationCompetence,
                                                     objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  R ModifierDateAttestationSocle(C, TDateTime) override { NonAttendu(); }
  R ModifierDateAttestationSocleTableauInfosBrevet(const V&, TDateTime, objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  R Supprimer(C) override { NonAttendu(); }
  std::vector<V> Modifications;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceInfosBrevetEleve>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  as::TXiInfosBrevetEleve& FTable;
};

// The remembered values of an old exam format, as a test sets them.
class TValeursEssai : public IValeursAncienBrevet {
 public:
  std::map<C, C> B2I, A2, MatiereA2;
  C GetEleveEvaluationB2I(C AEleve) override { return Valeur(B2I, AEleve); }
  C GetEleveEvaluationA2(C AEleve) override { return Valeur(A2, AEleve); }
  C GetEleveMatiereA2(C AEleve) override { return Valeur(MatiereA2, AEleve); }

 private:
  static C Valeur(const std::map<C, C>& AValeurs, C AEleve) {
    const auto it = AValeurs.find(AEleve);
    return it == AValeurs.end() ? 0 : it->second;
  }
};

const TDateTime kPremier = platform::EncoderDate(2026, 9, 1);  // a Tuesday
const TDateTime kDernier = platform::EncoderDate(2027, 7, 4);  // a Sunday

class CorrectionsPiliers : public ::testing::Test {
 protected:
  CorrectionsPiliers() {
    Recenser<mc::IServiceRelationElevePilierDeCompetence>(&Piliers);
    Recenser<mc::IServiceRelationGroupeEleve>(&Groupes);
    Recenser<mc::IServiceRelationClasseEleve>(&Classes);
    Recenser<mc::IServiceInfosBrevetEleve>(&Infos);
    objectdb::TBaseXi::SetListeProxies(*Xi, &Liste);
    Xi->ParametresAnnee()->SetPremiereEtDerniereDate(kPremier, kDernier, true);
  }
  ~CorrectionsPiliers() override {
    objectdb::TBaseXi::SetListeProxies(*Xi, nullptr);
    Liste.Vider();
    core::ReinitialiserRoutinesMessages();
    app::OptionsApplication().debug = false;
    platform::InstallerHorloge(nullptr);
    InstallerValeursAncienBrevet(nullptr);
  }
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  C Eleve(const core::String& ANom) {
    return Ligne(Xi->XiEleve(), [&](as::TypeEleve& e) { e.Nom = ANom; });
  }
  C Pilier(const core::String& ACode, core::Integer AOrdre) {
    return Ligne(Xi->XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& p) {
      p.Code = ACode;
      p.Ordre = AOrdre;
    });
  }
  // Each with a teacher of its own: a class has one service per subject and teacher.
  C Service(C AClasse, C AMatiere) {
    const String nom = u"PROF" + String(1, char16_t(u'A' + Xi->XiProfesseur()->NombreArticles()));
    const C prof = Ligne(Xi->XiProfesseur(), [&](sh::TypeProfesseur& p) { p.Nom = nom; });
    return Ligne(Xi->XiService(), [&](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroMatiere = AMatiere;
      s.NumeroProfesseur = prof;
    });
  }
  C Matiere(const core::String& ACode) {
    return Ligne(Xi->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
  }
  void Inscrire(C AEleve, C AClasse, TDateTime ADebut = kPremier, TDateTime AFin = kDernier) {
    Ligne(Xi->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  C RelationPilier(C AEleve, C APilier, C APalier, C AService) {
    return Ligne(Xi->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
      r.NumeroService = AService;
    });
  }

  std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> B = essai::BaseClientServeur();
  model::queries::TBaseXiVlq* Xi = B->Xi.get();
  TFauxRelationsPilier Piliers{*Xi->XiRelationElevePilierDeCompetence()};
  TFauxGroupeEleve Groupes{*Xi->XiRelationGroupeEleve()};
  TFauxClasseEleve Classes{*Xi->XiRelationClasseEleve()};
  TFauxInfosBrevet Infos{*Xi->XiInfosBrevetEleve()};
  objectdb::TListeProxiesServicesInvocables Liste;
};

TEST_F(CorrectionsPiliers, MembershipsEndingAfterTheYearEndOnItsLastDayARefusalIsPassedOver) {
  const C eleve = Eleve(u"DUPONT");
  const C groupe = Ligne(Xi->XiGroupe(), [](as::TypeGroupe& g) { g.Nom = u"G1"; });
  const C classe = Ligne(Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
  const auto groupeEleve = [&](TDateTime AFin, C AEleve = 0) {
    return Ligne(Xi->XiRelationGroupeEleve(), [&](as::TypeRelationGroupeEleve& r) {
      r.NumeroGroupe = groupe;
      r.NumeroEleve = AEleve ? AEleve : eleve;
      r.DateDebut = kPremier;
      r.DateFin = AFin;
    });
  };
  // Distinct students: a group holds one membership per student and end date.
  const C refusee = groupeEleve(kDernier + 30), apres = groupeEleve(kDernier + 1, Eleve(u"A")),
          dedans = groupeEleve(kDernier, Eleve(u"B")), avant = groupeEleve(kPremier + 10, Eleve(u"C"));
  Groupes.Dates.Refusees = {refusee};
  BornerDatesFinRelationsGroupeEleve(*Xi);
  EXPECT_EQ(Groupes.Dates.Appels, (V{refusee, apres}));
  const auto fin = [&](C n) { return Xi->XiRelationGroupeEleve()->Get(n).DateFin; };
  EXPECT_EQ(fin(refusee), kDernier + 30);
  EXPECT_EQ(fin(apres), kDernier);
  EXPECT_EQ(fin(dedans), kDernier);
  EXPECT_EQ(fin(avant), kPremier + 10);

  const C classeEleve = Ligne(Xi->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = classe;
    r.NumeroEleve = eleve;
    r.DateDebut = kPremier;
    r.DateFin = kDernier + 100;
  });
  BornerDatesFinRelationsClasseEleve(*Xi);
  EXPECT_EQ(Classes.Dates.Appels, V{classeEleve});
  EXPECT_EQ(Xi->XiRelationClasseEleve()->Get(classeEleve).DateFin, kDernier);
}

TEST_F(CorrectionsPiliers, ConsultationWindow) {
  const TDateTime lundi = platform::EncoderDate(2026, 9, 7);
  ASSERT_EQ(model::params::TParametresGrille::JourSystemeDeLaDate(lundi), 2) << "a Monday";
  const TDateTime dimanche = lundi + 6;
  struct {
    const char* Cas;
    TDateTime Aujourdhui;
    TypeDroitsConsultation Droits;
    model::params::TypeFonctionnalitesConsult Reglages;
    TypePeriodeConsultation Attendue;
  } cas[] = {
      {"not limited", dimanche, {false, 3, 3, true}, {}, {1, 2}},
      {"a Sunday, no weeks", dimanche + 0.75, {true, 2, 2, false}, {}, {lundi, dimanche}},
      {"first week, weeks before cut to the year",
       lundi - 1,
       {true, 2, 0, false},
       {.NbSemainesAvant = 1},
       {kPremier, lundi - 1}},
      {"weeks after cut to the year",
       kDernier - 2,
       {true, 0, 3, false},
       {.NbSemainesApres = 1},
       {kDernier - 6, kDernier}},
      {"weeks on both sides",
       lundi + 30,
       {true, 1, 2, false},
       {.NbSemainesAvant = 1, .NbSemainesApres = 1},
       {lundi + 28 - 7, lundi + 28 + 14 + 6}},
      {"after the year, whole year", kDernier + 10, {true, 1, 1, true}, {}, {kPremier, kDernier}},
      {"after the year", kDernier + 10, {true, 1, 1, false}, {}, {kDernier - 14 + 1, kDernier}},
      {"before the year", kPremier - 3, {true, 0, 2, false}, {}, {kPremier, kPremier + 14 + 7 - 1}},
  };
  for (const auto& c : cas) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(c.Aujourdhui));
    Xi->ParametresMonoposte()->SetFonctionnalitesConsult(c.Reglages);
    TypePeriodeConsultation p{1, 2};
    CalculerPeriodeConsultation(*Xi, c.Droits, p);
    EXPECT_EQ(p.Debut, c.Attendue.Debut) << c.Cas;
    EXPECT_EQ(p.Fin, c.Attendue.Fin) << c.Cas;
  }
}

struct TClasseAvecPiliers {
  C Classe, Palier, Francais, Maths, Inscrit, Complet, Parti;
};

TEST_F(CorrectionsPiliers, AnOlderBaseGetsTheMissingStudentPillarRelationsOfItsClasses) {
  TClasseAvecPiliers t{};
  t.Classe = Ligne(Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
  const C autreClasse = Ligne(Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3B"; });
  t.Palier = Ligne(Xi->XiPalier(), [](sh::TypePalier& p) { p.Libelle = u"Palier 3"; });
  t.Francais = Pilier(u"LANGFRANC", 1);
  t.Maths = Pilier(u"MATH", 2);
  const auto palierPilier = [&](C APilier) {
    return Ligne(Xi->XiRelationPalierPilierDeCompetence(), [&](sh::TypeRelationPalierPilierDeCompetence& r) {
      r.NumeroPalier = t.Palier;
      r.NumeroPilierDeCompetence = APilier;
    });
  };
  palierPilier(t.Francais);
  palierPilier(t.Maths);
  // The class takes French only.
  Ligne(Xi->XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = t.Classe;
    r.NumeroPilierDeCompetence = t.Francais;
    r.NumeroPalier = t.Palier;
  });
  t.Inscrit = Eleve(u"DUPONT");
  t.Complet = Eleve(u"DURAND");
  t.Parti = Eleve(u"PETIT");
  Inscrire(t.Inscrit, t.Classe, kPremier, kDernier);
  Inscrire(t.Complet, t.Classe, kPremier, kDernier);
  Inscrire(t.Parti, t.Classe, kPremier, kPremier + 60);
  Inscrire(t.Parti, autreClasse, kPremier + 61, kDernier);
  RelationPilier(t.Complet, t.Francais, t.Palier, 0);

  // 12.0.0.0 outside a conversion: nothing runs.
  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(TypeVersion(12), *B->Net);
  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(TypeVersion(11, 0, 0, 6), *B->Net);
  EXPECT_TRUE(Piliers.Creations.empty());
  EXPECT_TRUE(Piliers.Suppressions.empty()) << "nothing to delete is no call";

  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(TypeVersion(11, 0, 0, 5), *B->Net);
  EXPECT_EQ(Piliers.Creations, std::vector<V>{(V{t.Inscrit, t.Francais, t.Palier, 0})})
      << "not for the pillar the class does not take, nor for the student whose last class is another";
  Piliers.Creations.clear();
  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(TypeVersion(11, 0, 0, 5), *B->Net);
  EXPECT_TRUE(Piliers.Creations.empty()) << "the relation now exists";
}

TEST_F(CorrectionsPiliers, AConversionDeletesTheLanguageRelationsWithoutServiceInOneCall) {
  const C palier = Ligne(Xi->XiPalier(), [](sh::TypePalier& p) { p.Libelle = u"Palier 3"; });
  const C langue = Pilier(u"LVE-A2", 1), maths = Pilier(u"MATH", 2);
  const C service = Ligne(Xi->XiService(), [](as::TypeService&) {});
  const C e1 = Eleve(u"DUPONT"), e2 = Eleve(u"DURAND");
  const C sans1 = RelationPilier(e1, langue, palier, 0), sans2 = RelationPilier(e2, langue, palier, 0);
  const C avec = RelationPilier(e1, langue, palier, service), autre = RelationPilier(e1, maths, palier, 0);
  std::vector<core::String> messages;
  core::RoutineAfficherBoiteMessage() = [&](bool, const core::String& AMessage, const core::String&,
                                            core::TZkTMsgDlgType, core::Byte, void*, core::Integer, core::Integer,
                                            core::Integer, bool) {
    messages.push_back(AMessage);
    return core::mrOk;
  };
  app::OptionsApplication().debug = true;

  auto conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  const objectdb::TNetBase::TChargementEnCours enCours(*B->Net, conversion);
  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(TypeVersion(12), *B->Net);
  ASSERT_EQ(Piliers.Suppressions.size(), 1u);
  EXPECT_EQ(Piliers.Suppressions.front(), (V{sans1, sans2}));
  auto* relations = Xi->XiRelationElevePilierDeCompetence();
  EXPECT_TRUE(relations->Existe(avec));
  EXPECT_TRUE(relations->Existe(autre));
  EXPECT_EQ(messages, std::vector<core::String>{
                          u"2 RelationsElevePilierDeCompetence ont été supprimées (Pilier LVE avec NoService = 0)"});

  // Without the option nothing is shown.
  app::OptionsApplication().debug = false;
  RelationPilier(e2, langue, palier, 0);
  EXPECT_EQ(TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(*Xi), 1u);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(CorrectionsPiliers, TheServiceOfAStudentForASubjectIsTheLastVisitedOrItsAttachment) {
  const C classe = Ligne(Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
  const C eleve = Eleve(u"DUPONT"), absent = Eleve(u"DURAND");
  Inscrire(eleve, classe);
  const C anglais = Matiere(u"AGL1"), maths = Matiere(u"MATHS");
  const C s1 = Service(classe, anglais), s2 = Service(classe, anglais), s3 = Service(classe, maths);
  Xi->XiEleve()->AccederParNumero(absent);
  Xi->XiService()->AccederParNumero(s3);
  EXPECT_EQ(ServiceDeLElevePourMatiere(*Xi, eleve, anglais), std::max(s1, s2)) << "in ascending service number";
  EXPECT_EQ(Xi->XiEleve()->NumArticleCourant, absent) << "cursors back";
  EXPECT_EQ(Xi->XiService()->NumArticleCourant, s3);
  EXPECT_EQ(ServiceDeLElevePourMatiere(*Xi, eleve, maths), s3);
  EXPECT_EQ(ServiceDeLElevePourMatiere(*Xi, absent, anglais), 0u);
  EXPECT_EQ(ServiceDeLElevePourMatiere(*Xi, eleve, 0), 0u);
  // Attached to the maths service: that one stands for it.
  auto s = Xi->XiService()->Get(std::max(s1, s2));
  s.IdentServiceRattachement = Xi->XiService()->Get(s3).Ident;
  Xi->XiService()->ModifierArticle(std::max(s1, s2), s);
  EXPECT_EQ(ServiceDeLElevePourMatiere(*Xi, eleve, anglais), s3);
}

TEST_F(CorrectionsPiliers, RememberedExamValuesGoIntoTheStudentPillarRelations) {
  const C college = Ligne(Xi->XiPalier(), [](sh::TypePalier& p) { p.Code = sh::kCodePalierCollege; });
  const C b2i = Pilier(u"INFCOM", 1), langue = Pilier(u"LVE-A2", 2);
  for (const C pilier : {b2i, langue})
    Ligne(Xi->XiRelationPalierPilierDeCompetence(), [&](sh::TypeRelationPalierPilierDeCompetence& r) {
      r.NumeroPalier = college;
      r.NumeroPilierDeCompetence = pilier;
    });
  const C classe = Ligne(Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
  const C suivi = Eleve(u"DUPONT"), sansService = Eleve(u"DURAND");
  Inscrire(suivi, classe);
  Inscrire(sansService, classe);
  const C anglais = Matiere(u"AGL1");
  const C service = Service(classe, anglais);
  const C b2iSuivi = RelationPilier(suivi, b2i, college, 0),
          b2iSansService = RelationPilier(sansService, b2i, college, 0);
  const auto infos = [&](C AEleve) {
    return Ligne(Xi->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) { i.NumeroEleve = AEleve; });
  };
  const C infosSuivi = infos(suivi), infosSansService = infos(sansService);

  // By default nothing is remembered: only the default relation (none here) is named.
  CorrigerRelationsPiliersBrevet(*Xi);
  EXPECT_TRUE(Piliers.Evaluations.empty());
  EXPECT_TRUE(Piliers.Creations.empty());
  EXPECT_EQ(Infos.Modifications, (std::vector<V>{{infosSuivi, 0}, {infosSansService, 0}}));
  Infos.Modifications.clear();

  auto valeurs = std::make_unique<TValeursEssai>();
  valeurs->B2I = {{suivi, 1}};
  valeurs->A2 = {{suivi, 2}};
  valeurs->MatiereA2 = {{suivi, anglais}, {sansService, Matiere(u"ESP2")}};
  InstallerValeursAncienBrevet(std::move(valeurs));
  CorrigerRelationsPiliersBrevet(*Xi);
  EXPECT_EQ(Piliers.Creations, std::vector<V>{(V{suivi, langue, college, service})});
  auto* relations = Xi->XiRelationElevePilierDeCompetence();
  const C creee = relations->NumeroArticleDElevePilierPalierEtService(suivi, langue, college, service);
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(Piliers.Evaluations, (std::vector<V>{{b2iSuivi, 1}, {creee, 2}}));
  EXPECT_EQ(relations->Get(b2iSansService).Evaluation, sh::TypeEvaluationCompetence::TEC_NonRempli);
  EXPECT_EQ(Infos.Modifications, (std::vector<V>{{infosSuivi, creee}, {infosSansService, 0}}));
  // Found again, not created twice.
  Piliers.Creations.clear();
  CorrigerRelationsPiliersBrevet(*Xi);
  EXPECT_TRUE(Piliers.Creations.empty());
}

TEST_F(CorrectionsPiliers, TheEndOfALoadFromFilesRunsThePillarChecksThenTheAudienceVerifiers) {
  ASSERT_TRUE(B->Net->GetVersionLue().InferieurA(TypeVersion(11, 0, 0, 6))) << "nothing read: every check is due";
  const C palier = Ligne(Xi->XiPalier(), [](sh::TypePalier& p) { p.Libelle = u"Palier 3"; });
  const C langue = Pilier(u"LVE-A2", 1);
  const C sansService = RelationPilier(Eleve(u"DUPONT"), langue, palier, 0);
  const C parent = Ligne(Xi->XiResponsable(), [](sh::TypeResponsable& r) { r.Nom = u"DURAND"; });
  const C item = Ligne(Xi->XiInternetInfosDiverses(), [](sl::TypeInternetInfosDiverses& i) {
    i.Titre = u"Sortie";
    i.NumeroCategorie = 1;
  });
  const C audience = Ligne(Xi->XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& r) {
    r.NumeroInternetActualite = item;
    r.GenrePublic = sh::TypeGenreInternetPublic::InternetPublic_Parent;
    r.NumeroPublic = parent;
  });
  ASSERT_TRUE(Xi->XiResponsable()->DetruireArticle(parent));
  TraiterApresChargementFichiers(*B->Net);
  EXPECT_EQ(Piliers.Suppressions, std::vector<V>{V{sansService}});
  EXPECT_FALSE(Xi->XiInternetRelationActualitePublic()->Existe(audience));
}

TEST(CorrectionsPiliersAuChargement, AConvertingLoadFromFilesDeletesTheLanguageRelationsWithoutService) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / ("piliers-" + platform::Guid::Nouveau().EnTexte());
  fs::create_directories(dossier);
  const String nom = platform::DepuisChemin(dossier / "ecole.vlq");
  {
    auto source = essai::BaseClientServeur();
    ASSERT_FALSE(source->Net->CreerBaseMemoire(false));
    auto* xi = source->Xi.get();
    const C palier = Ligne(xi->XiPalier(), [](sh::TypePalier& p) { p.Code = sh::kCodePalierCollege; });
    const C langue = Ligne(xi->XiPilierDeCompetence(), [](sh::TypePilierDeCompetence& p) { p.Code = u"LVE-A2"; });
    const C eleve = Ligne(xi->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"DUPONT"; });
    Ligne(xi->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = eleve;
      r.NumeroPilierDeCompetence = langue;
      r.NumeroPalier = palier;
    });
    ASSERT_FALSE(source->Net->CreerFichiersBase(nom));
    source->Net->FermerBase();
  }
  for (const bool convertir : {false, true}) {
    SCOPED_TRACE(convertir ? "converting" : "a current base");
    auto b = essai::BaseClientServeur();
    TFauxRelationsPilier relations(*b->Xi->XiRelationElevePilierDeCompetence());
    objectdb::TListeProxiesServicesInvocables liste;
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceRelationElevePilierDeCompetence::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(&relations)));
    liste.SetProxy(mc::IServiceRelationElevePilierDeCompetence::IID,
                   core::TRef<objectdb::IProxyServiceInvocable>(proxy));
    b->Xi->SetListeProxies(&liste);
    auto chargement = objectdb::TChargementBase::DepuisFichiers(nom);
    if (convertir) chargement.Convertir();
    EXPECT_FALSE(b->Net->Charger(chargement));
    EXPECT_EQ(relations.Suppressions.size(), convertir ? 1u : 0u);
    EXPECT_EQ(b->Xi->XiRelationElevePilierDeCompetence()->NombreArticles(), convertir ? 0u : 1u);
    b->Net->FermerBase();
    b->Xi->SetListeProxies(nullptr);
  }
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace basefiles::correctionspiliersbrevet_test
