// The load-time corrections of students, memberships, periods, subjects,
// groups, classes and guardians, and the cascade of a class's new grading
// kind, over the people fixture's base. Every service they write through is
// a double that notes its calls in one journal (and, for the deletions the
// next steps read, carries them out); the version and the conversion state
// of the load are set by each test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "core/Encodage.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqResponsable.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/ServicesNuls.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"

namespace business::people::corrections_chargement_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using essai::D;
using essai::kDerniere;
using essai::kFinS1;
using essai::kFinT1;
using essai::kFinT2;
using essai::kPremiere;
using essai::Ligne;
using GN = model::params::TypeGenreNotation;
using R = core::TRef<core::IResultat>;
using V = core::TypeVersion;
using Journal = std::vector<std::string>;

std::string Texte(Cardinal ANumero) { return std::to_string(ANumero); }
std::string Texte(const core::TCardinalDynArray& ANumeros) {
  std::string r;
  for (Cardinal n : ANumeros) r += (r.empty() ? "" : ",") + std::to_string(n);
  return r;
}

// One double per contract: each watched operation notes "operation
// arguments" in the shared journal and answers an error when its name is
// refused (the change it carries out is then left undone).
template <class I, class Nul>
class TEspion : public core::TObjetInterfacable, public Nul {
 public:
  TEspion(Journal& AJournal, std::set<std::string>& ARefus)
      : core::TObjetInterfacable(true), FJournal(AJournal), FRefus(ARefus) {}

 protected:
  R Noter(const std::string& AOperation, const std::string& AArguments, const std::function<void()>& AChangement = {}) {
    FJournal.push_back(AOperation + " " + AArguments);
    if (FRefus.count(AOperation)) return business::assessment::essai::Repondre(essai::TypeReponse::Erreur);
    if (AChangement) AChangement();
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  Journal& FJournal;
  std::set<std::string>& FRefus;
};

#define QV_ESPION(NOM) TEspion<mc::IService##NOM, mc::TService##NOM##Nul>

struct TEleves : QV_ESPION(Eleve) {
  using TEspion::TEspion;
  R ModifierIdentSconet(Cardinal AEleve, Cardinal AIdent) override {
    return Noter("ModifierIdentSconet", Texte(AEleve) + " " + Texte(AIdent));
  }
  R ModifierAttributHistorique(Cardinal AEleve, bool AHistorique) override {
    return Noter("ModifierAttributHistorique", Texte(AEleve) + " " + Texte(AHistorique));
  }
};
struct TInfosBrevet : QV_ESPION(InfosBrevetEleve) {
  using TEspion::TEspion;
  R Creer(Cardinal AEleve, Cardinal ARelation, Cardinal&) override {
    return Noter("CreerInfosBrevet", Texte(AEleve) + " " + Texte(ARelation));
  }
};
struct TLiensResponsables : QV_ESPION(RelationEleveResponsable) {
  TLiensResponsables(Journal& AJournal, std::set<std::string>& ARefus, as::TXiRelationEleveResponsable* ATable)
      : TEspion(AJournal, ARefus), Table(ATable) {}
  as::TXiRelationEleveResponsable* Table;
  R SupprimerTableau(const core::TCardinalDynArray& ALiens, objectdb::TypeOptionOperationTableau) override {
    return Noter("SupprimerLiens", Texte(ALiens), [&] {
      for (Cardinal n : ALiens) Table->DetruireArticle(n);
    });
  }
};
struct TResponsables : QV_ESPION(Responsable) {
  using TEspion::TEspion;
  R SupprimerTableau(const core::TCardinalDynArray& AResponsables, objectdb::TypeOptionOperationTableau) override {
    return Noter("SupprimerResponsables", Texte(AResponsables));
  }
};
struct TRelationsClasses : QV_ESPION(RelationClasseEleve) {
  using TEspion::TEspion;
  R Supprimer(Cardinal ANumero) override { return Noter("SupprimerRelationClasse", Texte(ANumero)); }
};
struct TPeriodesClasses : QV_ESPION(RelationPeriodeNotationClasse) {
  using TEspion::TEspion;
  R Creer(Cardinal APeriode, Cardinal AClasse, Cardinal&) override {
    return Noter("CreerPeriodeClasse", Texte(APeriode) + " " + Texte(AClasse));
  }
  R ModifierBulletin(Cardinal ANumero, Cardinal ABulletin) override {
    return Noter("ModifierBulletin", Texte(ANumero) + " " + Texte(ABulletin));
  }
  R ModifierArrondi(Cardinal ANumero, mc::TypeArrondi AArrondi) override {
    return Noter("ModifierArrondiClasse", Texte(ANumero) + " " + Texte(static_cast<Cardinal>(AArrondi)));
  }
};
struct TPeriodesServices : QV_ESPION(RelationPeriodeNotationService) {
  using TEspion::TEspion;
  R ModifierArrondi(Cardinal ANumero, mc::TypeArrondi AArrondi) override {
    return Noter("ModifierArrondiService", Texte(ANumero) + " " + Texte(static_cast<Cardinal>(AArrondi)));
  }
};
struct TMetaMatieres : QV_ESPION(MetaMatiere) {
  using TEspion::TEspion;
  Cardinal Cree = 0;
  R Creer(const String& ALibelle, const String&, Cardinal, Cardinal& ANumero) override {
    ANumero = Cree;
    return Noter("CreerMetaMatiere", core::ChaineVersAnsi(ALibelle));
  }
  R ModifierCouleur(Cardinal ANumero, core::Integer ACouleur) override {
    return Noter("ModifierCouleur", Texte(ANumero) + " " + std::to_string(ACouleur));
  }
};
struct TMatieres : QV_ESPION(Matiere) {
  using TEspion::TEspion;
  void ModifierMetaMatiere(Cardinal AMatiere, Cardinal AMeta) override {
    core::IgnorerResultat(Noter("ModifierMetaMatiere", Texte(AMatiere) + " " + Texte(AMeta)), u"noted only");
  }
};
struct TGroupes : QV_ESPION(Groupe) {
  using TEspion::TEspion;
  R ModifierGenreNotation(Cardinal AGroupe, mc::TypeGenreNotation AGenre) override {
    return Noter("ModifierGenreNotationGroupe", Texte(AGroupe) + " " + Texte(static_cast<Cardinal>(AGenre)));
  }
  R ActualiserGenreNotation(Cardinal AGroupe) override { return Noter("ActualiserGenreNotation", Texte(AGroupe)); }
};
struct TClasses : QV_ESPION(Classe) {
  using TEspion::TEspion;
  R ModifierProfPrincipal(Cardinal AClasse, Cardinal AProf) override {
    return Noter("ModifierProfPrincipal", Texte(AClasse) + " " + Texte(AProf));
  }
  R ModifierProfPrincipal2(Cardinal AClasse, Cardinal AProf) override {
    return Noter("ModifierProfPrincipal2", Texte(AClasse) + " " + Texte(AProf));
  }
  R ModifierMaquetteReleve(Cardinal AClasse, Cardinal AMaquette) override {
    return Noter("ModifierMaquetteReleve", Texte(AClasse) + " " + Texte(AMaquette));
  }
  R ModifierDatePublierBrevet(Cardinal AClasse, TDateTime ADate) override {
    return Noter("ModifierDatePublierBrevet", Texte(AClasse) + " " + std::to_string(static_cast<long>(ADate)));
  }
};
struct TLiensDevoirs : QV_ESPION(RelationDevoirService) {
  using TEspion::TEspion;
  R ModifierPeriodePrincipale(Cardinal ANumero, Cardinal APeriode) override {
    return Noter("ModifierPeriodePrincipale", Texte(ANumero) + " " + Texte(APeriode));
  }
  R ModifierPeriodeSecondaire(Cardinal ANumero, Cardinal APeriode) override {
    return Noter("ModifierPeriodeSecondaire", Texte(ANumero) + " " + Texte(APeriode));
  }
};
struct TOrientations : QV_ESPION(OrientationEleve) {
  using TEspion::TEspion;
  R Supprimer(Cardinal ANumero) override { return Noter("SupprimerOrientation", Texte(ANumero)); }
};

#undef QV_ESPION

class Corrections : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Ajouter<mc::IServiceEleve, TEleves>();
    Ajouter<mc::IServiceInfosBrevetEleve, TInfosBrevet>();
    Ajouter<mc::IServiceResponsable, TResponsables>();
    Ajouter<mc::IServiceRelationClasseEleve, TRelationsClasses>();
    Ajouter<mc::IServiceRelationPeriodeNotationClasse, TPeriodesClasses>();
    Ajouter<mc::IServiceRelationPeriodeNotationService, TPeriodesServices>();
    Metas = Ajouter<mc::IServiceMetaMatiere, TMetaMatieres>();
    Ajouter<mc::IServiceMatiere, TMatieres>();
    Ajouter<mc::IServiceGroupe, TGroupes>();
    Ajouter<mc::IServiceClasse, TClasses>();
    Ajouter<mc::IServiceRelationDevoirService, TLiensDevoirs>();
    Ajouter<mc::IServiceOrientationEleve, TOrientations>();
    auto liens = core::CreerRef<TLiensResponsables>(Appels, Refus, Base->XiRelationEleveResponsable());
    Proxies.Ajouter<mc::IServiceRelationEleveResponsable>(static_cast<mc::IServiceRelationEleveResponsable*>(liens.Get()));
    Membres = core::CreerRef<essai::TServiceGroupesEssai>(Base->XiRelationGroupeEleve());
    Proxies.Ajouter<mc::IServiceRelationGroupeEleve>(static_cast<core::IInterface*>(Membres.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    AffecterRangBaseCourante(0);  // the current base's view takes the list
  }
  void TearDown() override {
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  template <class I, class T>
  T* Ajouter() {
    auto s = core::CreerRef<T>(Appels, Refus);
    Proxies.Ajouter<I>(static_cast<I*>(s.Get()));  // the proxy holds the double
    return s.Get();
  }

  // Runs ACorrection as part of a load from files, converting or not.
  template <class F>
  void Charger(bool AEnConversion, F ACorrection) {
    objectdb::jouet::TBaseJouet net;
    auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
    if (AEnConversion) chargement.Convertir();
    const objectdb::TNetBase::TChargementEnCours enCours(net, chargement);
    business::assessment::ModifierBaseVlq().NetBase = &net;
    ACorrection();
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
  }
  // The journal's lines of that operation, the journal emptied.
  std::vector<std::string> Pris(const std::string& AOperation) {
    std::vector<std::string> r;
    for (const std::string& l : Appels)
      if (l.rfind(AOperation + " ", 0) == 0) r.push_back(l);
    return r;
  }
  std::vector<std::string> Lignes(const std::string& AOperation, const std::vector<std::string>& AArguments) {
    std::vector<std::string> r;
    for (const std::string& a : AArguments) r.push_back(AOperation + " " + a);
    return r;
  }

  Cardinal Niveau(const String& ALibelle) {
    return Ligne(Base->XiNiveau(), [&](model::shared::TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal ClasseAvec(const String& ANom, const std::function<void(as::TypeClasse&)>& ARemplir) {
    return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(ANom);
      ARemplir(c);
    });
  }
  Cardinal ClasseDeGenre(const String& ANom, GN AGenre) {
    return ClasseAvec(ANom, [&](as::TypeClasse& c) { c.GenreNotation = AGenre; });
  }
  template <class T, class F>
  void Changer(objectdb::TXiClientServeur<T>* ATable, Cardinal ANumero, F AChangement) {
    T r = ATable->Get(ANumero);
    AChangement(r);
    ATable->ModifierArticle(ANumero, r);
  }
  Cardinal LienPeriode(Cardinal AClasse, Cardinal APeriode) {
    return Ligne(Base->XiRelationPeriodeNotationClasse(), [&](as::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
    });
  }

  Journal Appels;
  std::set<std::string> Refus;
  TMetaMatieres* Metas = nullptr;
  core::TRef<essai::TServiceGroupesEssai> Membres;
  essai::TProxiesEssai Proxies;
};

// --- students

TEST_F(Corrections, TheStudentFixesFollowTheStoredVersion) {
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B");
  for (Cardinal e : {a, b}) {
    Changer(Base->XiEleve(), e, [](as::TypeEleve& r) { r.EstExportePostBac = true; });
    Ligne(Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) { i.NumeroEleve = e; });
  }
  const std::string tous = "4294967295";
  const struct {
    V Version;
    bool ExportEfface;
    bool IdentsRemis;
  } cas[] = {{V(9, 0, 0, 15), true, true},
             {V(9, 0, 0, 16), false, true},
             {V(10, 0, 0, 9), false, true},
             {V(10, 0, 1, 0), false, false},
             {V(12, 0, 0, 1), false, false}};
  for (const auto& c : cas) {
    Appels.clear();
    CorrigerElevesAuChargement(c.Version);
    const std::vector<std::string> attendu =
        c.IdentsRemis ? Lignes("ModifierIdentSconet", {Texte(a) + " " + tous, Texte(b) + " " + tous})
                      : std::vector<std::string>{};
    EXPECT_EQ(Appels, attendu) << c.Version.NoVersion << "." << c.Version.NoSousRelease << ": no other call";
    for (Cardinal e : {a, b}) EXPECT_EQ(Base->XiEleve()->Get(e).EstExportePostBac, !c.ExportEfface);
    for (Cardinal e : {a, b}) Changer(Base->XiEleve(), e, [](as::TypeEleve& r) { r.EstExportePostBac = true; });
  }
}

TEST_F(Corrections, ExamInformationIsMadeBefore12001OrWhileConvertingWithTheLowerSecondaryDefaultLanguage) {
  // The first-language A2 relation of the lower-secondary stage.
  const Cardinal palier = Ligne(Base->XiPalier(), [](model::shared::TypePalier& p) { p.Code = model::shared::kCodePalierCollege; });
  const Cardinal pilier = Ligne(Base->XiPilierDeCompetence(), [](model::shared::TypePilierDeCompetence& p) {
    p.Code = u"LVE-A2";
    p.OrigineCreation = model::shared::OrigineCreationPilierDeCode(p.Code);
  });
  const Cardinal meta = Ligne(Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere& m) {
    m.Libelle = u"ANGLAIS";
    m.OrigineCreation = model::shared::TypeOrigineCreationMetaMatiere::OCMM_Pre_LV1;
  });
  const Cardinal matiere = Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
    m.Libelle = u"Anglais";
    m.NumeroMetaMatiere = meta;
  });
  const Cardinal college = ClasseAvec(u"3A", [&](as::TypeClasse& c) { c.NumeroNiveau = Niveau(u"3EME"); });
  const Cardinal lycee = ClasseAvec(u"2A", [&](as::TypeClasse& c) { c.NumeroNiveau = Niveau(u"2NDE"); });
  const Cardinal service = Ligne(Base->XiService(), [&](as::TypeService& s) {
    s.SetEstService(true);
    s.NumeroMatiere = matiere;
    s.NumeroClasse = college;
  });
  const Cardinal e3 = Eleve(u"TROIS"), e2 = Eleve(u"SECONDE"), pourvu = Eleve(u"POURVU"), sans = Eleve(u"SANS");
  const auto validation = [&](Cardinal AEleve) {
    return Ligne(Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& v) {
      v.NumeroEleve = AEleve;
      v.NumeroPilierDeCompetence = pilier;
      v.NumeroPalier = palier;
      v.NumeroService = service;
    });
  };
  const Cardinal v3 = validation(e3);
  validation(e2);
  // Left for the second class of the year: his last membership decides.
  Appartenance(lycee, e3, kPremiere, kFinT1);
  Appartenance(college, e3, kFinT1 + 1, kDerniere);
  const Cardinal r2 = Appartenance(lycee, e2, kPremiere, kDerniere);
  Ligne(Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) { i.NumeroEleve = pourvu; });
  Base->XiRelationClasseEleve()->AccederParNumero(r2);

  const std::vector<std::string> crees =
      Lignes("CreerInfosBrevet", {Texte(e3) + " " + Texte(v3), Texte(e2) + " 0", Texte(sans) + " 0"});
  Charger(false, [] { CorrigerElevesAuChargement(V(12, 0, 0, 0)); });
  EXPECT_EQ(Pris("CreerInfosBrevet"), crees);
  EXPECT_EQ(Base->XiRelationClasseEleve()->NumArticleCourant, r2) << "the memberships' cursor comes back";
  Appels.clear();
  Charger(false, [] { CorrigerElevesAuChargement(V(12, 0, 0, 1)); });
  EXPECT_TRUE(Pris("CreerInfosBrevet").empty());
  Charger(true, [] { CorrigerElevesAuChargement(V(12, 0, 0, 1)); });
  EXPECT_EQ(Pris("CreerInfosBrevet"), crees);
}

TEST_F(Corrections, ArchivedStudentsLoseTheirLinksThenTheGuardiansLeftWithoutStudent) {
  const Cardinal present = Eleve(u"PRESENT"), archive = Eleve(u"ARCHIVE"), seul = Eleve(u"SEUL");
  for (Cardinal e : {archive, seul}) Changer(Base->XiEleve(), e, [](as::TypeEleve& r) { r.Historique = true; });
  for (Cardinal e : {present, archive, seul})
    Ligne(Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) { i.NumeroEleve = e; });
  const Cardinal pere = essai::Responsable(*Base, u"PERE", u"P"), mere = essai::Responsable(*Base, u"MERE", u"M");
  const Cardinal tuteur = essai::Responsable(*Base, u"TUTEUR", u"T");
  essai::LienResponsable(*Base, present, mere);
  const Cardinal l1 = essai::LienResponsable(*Base, archive, pere);
  const Cardinal l2 = essai::LienResponsable(*Base, archive, mere);
  const Cardinal l3 = essai::LienResponsable(*Base, seul, tuteur);
  CorrigerElevesAuChargement(V(12, 0, 0, 1));  // at every version
  EXPECT_EQ(Appels, (std::vector<std::string>{"SupprimerLiens " + Texte(core::TCardinalDynArray{l1, l2, l3}),
                                              "SupprimerResponsables " + Texte(core::TCardinalDynArray{pere, tuteur})}));
  Appels.clear();
  PurgerResponsablesDElevesHistoriques();
  EXPECT_TRUE(Appels.empty()) << "no archived student has a guardian any more";
}

// --- memberships

TEST_F(Corrections, ClassMembershipsAreCorrectedOnlyWhileConverting) {
  const Cardinal k = Classe(u"4A"), e = Eleve(u"E"), note = Eleve(u"NOTE"), sansNote = Eleve(u"SANSNOTE");
  for (Cardinal h : {note, sansNote}) Changer(Base->XiEleve(), h, [](as::TypeEleve& r) { r.Historique = true; });
  NoteDatee(note, D(2026, 10, 5));
  NoteDatee(sansNote, D(2026, 6, 5));  // before the year
  const Cardinal sansClasse = Appartenance(0, e, kPremiere, kDerniere);
  const Cardinal garde = Appartenance(k, e, kPremiere, kDerniere);
  const Cardinal sansEleve = Appartenance(k, 0, kPremiere, kDerniere);
  Appartenance(k, note, kPremiere, kDerniere);
  const Cardinal archivee = Appartenance(k, sansNote, kPremiere, kDerniere);
  Charger(false, [] { CorrigerRelationsClasseEleveAuChargement(); });
  EXPECT_TRUE(Appels.empty());
  Refus.insert("SupprimerRelationClasse");  // refusals are let go
  Charger(true, [] { CorrigerRelationsClasseEleveAuChargement(); });
  EXPECT_EQ(Appels, (std::vector<std::string>{"SupprimerRelationClasse " + Texte(sansClasse),
                                              "SupprimerRelationClasse " + Texte(sansEleve),
                                              "ModifierAttributHistorique " + Texte(note) + " 0",
                                              "SupprimerRelationClasse " + Texte(archivee)}));
  EXPECT_TRUE(Base->XiRelationClasseEleve()->Existe(garde));
}

TEST_F(Corrections, GroupMembershipsLoseTheirOrphansThenAreHeldToTheYear) {
  const Cardinal g = essai::Groupe(*Base, u"G"), vide = essai::Groupe(*Base, u"");
  Base->XiGroupe()->SetNumeroArticleVide(vide);
  const Cardinal e = Eleve(u"E");
  const auto membre = [&](Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return essai::AppartenanceGroupe(*Base, AGroupe, AEleve, ADebut, AFin);
  };
  const Cardinal sansGroupe = membre(0, e, kPremiere, kDerniere);
  const Cardinal sansEleve = membre(g, 0, kPremiere, kDerniere);
  const Cardinal surVide = membre(vide, e, kPremiere, kDerniere);
  const Cardinal tot = membre(g, e, kPremiere - 10, kFinT1);
  const Cardinal tard = membre(g, e, kFinT1 + 1, kDerniere + 10);
  // The table refuses a row ending before it starts: this one comes to it
  // by its new start.
  const Cardinal avant = membre(g, e, kPremiere - 30, kPremiere - 20);
  membre(g, Eleve(u"F"), kPremiere, kDerniere);
  Charger(false, [] { CorrigerRelationsGroupeEleveAuChargement(); });
  EXPECT_TRUE(Membres->Appels.empty());
  Charger(true, [] { CorrigerRelationsGroupeEleveAuChargement(); });
  const auto l = [](const char* AOperation, Cardinal ANumero) { return std::string(AOperation) + " " + Texte(ANumero); };
  EXPECT_EQ(Membres->Appels,
            (std::vector<std::string>{l("Detruire", sansGroupe), l("Detruire", sansEleve), l("Detruire", surVide),
                                      l("ModifierDateDebut", tot), l("ModifierDateFin", tard),
                                      l("ModifierDateDebut", avant), l("Detruire", avant)}));
  EXPECT_EQ(Base->XiRelationGroupeEleve()->Get(tot).DateDebut, kPremiere);
  EXPECT_EQ(Base->XiRelationGroupeEleve()->Get(tard).DateFin, kDerniere);
}

// --- periods, subjects, groups

TEST_F(Corrections, EveryPeriodClassPairLackingARelationGetsOneWhileConverting) {
  const Cardinal a = Classe(u"A"), b = Classe(u"B");
  const Cardinal utilisateur = Periode(u"Bac blanc");
  LienPeriode(a, 1);
  LienPeriode(b, utilisateur);
  Charger(false, [] { CreerRelationsPeriodeNotationClasseManquantes(); });
  EXPECT_TRUE(Appels.empty());
  Charger(true, [] { CreerRelationsPeriodeNotationClasseManquantes(); });
  std::vector<std::string> attendu;
  for (Cardinal p = 1; p <= utilisateur; ++p)
    for (Cardinal c : {a, b})
      if (!(p == 1 && c == a) && !(p == utilisateur && c == b))
        attendu.push_back("CreerPeriodeClasse " + Texte(p) + " " + Texte(c));
  EXPECT_EQ(Appels, attendu);
}

TEST_F(Corrections, ASubjectWithoutMetaSubjectIsAttachedToOneFoundOrCreatedWhileConverting) {
  const auto matiere = [&](const String& ALibelle, Cardinal AMeta) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.NumeroMetaMatiere = AMeta;
    });
  };
  const auto meta = [&](const String& ALibelle) {
    return Ligne(Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& m) { m.Libelle = ALibelle; });
  };
  const Cardinal physique = meta(u"PHYSIQUE");
  const Cardinal vide = matiere(u"", 0);
  Base->XiMatiere()->SetNumeroArticleVide(vide);
  const Cardinal maths = matiere(u"MATHS", 0), rattachee = matiere(u"HISTOIRE", meta(u"HISTOIRE"));
  const Cardinal phys = matiere(u"PHYSIQUE", 0);
  (void)rattachee;
  Metas->Cree = 40;
  Charger(false, [] { EXPECT_EQ(RattacherMatieresSansMetaMatiere(), 0u); });
  EXPECT_TRUE(Appels.empty());
  Charger(true, [] { EXPECT_EQ(RattacherMatieresSansMetaMatiere(), 0u); });
  std::vector<std::string> ecrits;
  for (const std::string& l : Appels)
    if (l.rfind("CreerMetaMatiere", 0) == 0 || l.rfind("ModifierCouleur", 0) == 0 || l.rfind("ModifierMetaMatiere", 0) == 0)
      ecrits.push_back(l);
  EXPECT_EQ(ecrits, (std::vector<std::string>{"CreerMetaMatiere MATHS", "ModifierCouleur 40 65535",
                                              "ModifierMetaMatiere " + Texte(maths) + " 40",
                                              "ModifierCouleur " + Texte(physique) + " 65535",
                                              "ModifierMetaMatiere " + Texte(phys) + " " + Texte(physique)}));
}

TEST_F(Corrections, AGroupTakesTheKindOfItsStudentsClassesOrMultiple) {
  const Cardinal t = ClasseDeGenre(u"T", GN::Trimestrielle), t2 = ClasseDeGenre(u"T2", GN::Trimestrielle);
  const Cardinal s = ClasseDeGenre(u"S", GN::Semestrielle), aucun = ClasseDeGenre(u"X", GN::Aucun);
  const Cardinal mixte = essai::Groupe(*Base, u"MIXTE"), mono = essai::Groupe(*Base, u"MONO");
  const Cardinal vide = essai::Groupe(*Base, u"VIDE"), annuel = essai::Groupe(*Base, u"ANNUEL");
  const Cardinal sansNom = essai::Groupe(*Base, u""), puisAucun = essai::Groupe(*Base, u"PUISAUCUN");
  for (Cardinal g : {mixte, mono, vide, sansNom, puisAucun})
    Changer(Base->XiGroupe(), g, [](as::TypeGroupe& x) { x.GenreNotation = GN::Aucun; });
  Changer(Base->XiGroupe(), annuel, [](as::TypeGroupe& g) { g.GenreNotation = GN::Annuelle; });
  const auto eleveDans = [&](Cardinal AClasse, std::initializer_list<Cardinal> AGroupes) {
    const Cardinal e = Eleve(u"E" + core::AnsiVersChaine(std::to_string(Base->XiEleve()->NombreArticles())));
    Appartenance(AClasse, e, kPremiere, kDerniere);
    for (Cardinal g : AGroupes) essai::AppartenanceGroupe(*Base, g, e, kPremiere, kDerniere);
  };
  eleveDans(t, {mixte, mono, annuel, sansNom, puisAucun});
  eleveDans(s, {mixte});
  eleveDans(t2, {mono});
  eleveDans(aucun, {puisAucun});
  (void)vide;
  DeterminerGenreNotationGroupes();
  const auto l = [](Cardinal AGroupe, GN AGenre) { return Texte(AGroupe) + " " + Texte(static_cast<Cardinal>(AGenre)); };
  EXPECT_EQ(Appels, Lignes("ModifierGenreNotationGroupe", {l(mixte, GN::Multiple), l(mono, GN::Trimestrielle),
                                                            l(puisAucun, GN::Multiple)}));
}

// --- classes

TEST_F(Corrections, ClassCorrectionsFollowTheVersionAndTheConversion) {
  const Cardinal vide = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u""; });
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"P"; });
  const Cardinal standard = Ligne(Base->XiMaquetteReleve(), [](as::TypeMaquetteReleve& m) { m.Libelle = u"STD"; });
  Base->XiMaquetteReleve()->SetNumeroStandard(standard);
  // Name order B, C while B was made last.
  const Cardinal c = ClasseAvec(u"C", [&](as::TypeClasse& k) {
    k.NumeroProfPrincipal = prof;
    k.NumeroProfPrincipal2 = vide;
    k.NumeroMaquetteReleve = standard;
  });
  const Cardinal b = ClasseAvec(u"B", [&](as::TypeClasse& k) {
    k.NumeroProfPrincipal = vide;
    k.NumeroProfPrincipal2 = prof;
    k.NumeroMaquetteReleve = 0;
    k.EstExtraitPostBac = true;
  });
  const Cardinal e = Eleve(u"E");
  Appartenance(b, e, kPremiere, kDerniere);
  const auto marques = [&] {
    return std::vector<bool>{Base->XiClasse()->Get(b).EstExtraitPostBac, Base->XiEleve()->Get(e).EstExportePostBac};
  };
  const std::string maquette = "ModifierMaquetteReleve " + Texte(b) + " " + Texte(standard);
  const struct {
    V Version;
    bool Conversion;
    std::vector<std::string> Ecrits;
    std::vector<bool> Marques;  // B's mark, then its student's
  } cas[] = {
      {V(12, 0, 0, 1), true,
       {"ModifierProfPrincipal " + Texte(b) + " 0", "ModifierProfPrincipal2 " + Texte(c) + " 0", maquette},
       {true, false}},
      {V(11, 0, 0, 4), false, {}, {true, false}},
      {V(11, 0, 0, 3), false, {}, {true, true}},
      {V(9, 0, 0, 15), false, {}, {false, false}},
      {V(9, 0, 0, 8), false, {maquette}, {false, false}},
  };
  for (const auto& k : cas) {
    Changer(Base->XiClasse(), b, [](as::TypeClasse& x) { x.EstExtraitPostBac = true; });
    Changer(Base->XiEleve(), e, [](as::TypeEleve& x) { x.EstExportePostBac = false; });
    Appels.clear();
    Charger(k.Conversion, [&] { CorrigerClassesSelonVersion(k.Version); });
    EXPECT_EQ(Appels, k.Ecrits) << k.Version.NoSousRelease;
    EXPECT_EQ(marques(), k.Marques) << k.Version.NoSousRelease;
  }
}

TEST_F(Corrections, FinalLowerSecondaryClassesPublishTheExamFromTheirLastPeriod) {
  const Cardinal troisieme = Niveau(u"3EME"), seconde = Niveau(u"2NDE");
  const auto classe = [&](const String& ANom, Cardinal ANiveau, GN AGenre) {
    return ClasseAvec(ANom, [&](as::TypeClasse& c) {
      c.NumeroNiveau = ANiveau;
      c.GenreNotation = AGenre;
    });
  };
  const Cardinal s = classe(u"3S", troisieme, GN::Semestrielle);
  classe(u"2T", seconde, GN::Trimestrielle);
  const Cardinal t = classe(u"3T", troisieme, GN::Trimestrielle);
  InitialiserDatesPublierBrevet();
  const auto l = [](Cardinal AClasse, TDateTime ADate) {
    return "ModifierDatePublierBrevet " + Texte(AClasse) + " " + std::to_string(static_cast<long>(ADate));
  };
  EXPECT_EQ(Appels, (std::vector<std::string>{l(s, kFinS1 + 1), l(t, kFinT2 + 1)}));
}

// --- the cascade of a new grading kind

class Cascade : public Corrections {
 protected:
  void SetUp() override {
    Corrections::SetUp();
    Standard = Ligne(Base->XiBulletin(), [](as::TypeBulletin& b) { b.Nom = u"STANDARD"; });
    Base->XiBulletin()->SetNumeroStandard(Standard);
    K = ClasseDeGenre(u"K", GN::Trimestrielle);
    for (int i = 7; i <= 9; ++i) Periode(u"P" + core::AnsiVersChaine(std::to_string(i)));
    for (Cardinal p : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 9u}) Liens.push_back(LienPeriode(K, p));
    Service = Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.SetEstService(true);
      s.NumeroClasse = K;
    });
    PeriodeZeroService = Ligne(Base->XiRelationPeriodeNotationService(), [&](as::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = Service;
    });
  }
  void Changer(GN AGenre) {
    Corrections::Changer(Base->XiClasse(), K, [&](as::TypeClasse& c) { c.GenreNotation = AGenre; });
    Appels.clear();
    RepercuterGenreNotationClasse(K, AGenre);
  }
  Cardinal Standard = 0, K = 0, Service = 0, PeriodeZeroService = 0;
  std::vector<Cardinal> Liens;  // periods 0 to 6, then 9
};

TEST_F(Cascade, TheLinksThatDoNotSuitTheNewKindTakeTheStandardReportAndTheYearDropsRounding) {
  const struct {
    GN Genre;
    std::vector<Cardinal> Periodes;
  } cas[] = {{GN::Trimestrielle, {0, 4, 5, 6}}, {GN::Semestrielle, {0, 1, 2, 3, 6}},
             {GN::Annuelle, {0, 1, 2, 3, 4, 5}}, {GN::Aucun, {}}, {GN::Multiple, {}}};
  for (const auto& c : cas) {
    Changer(c.Genre);
    std::vector<std::string> attendu;
    for (Cardinal p : c.Periodes) attendu.push_back(Texte(Liens[p]) + " " + Texte(Standard));
    EXPECT_EQ(Pris("ModifierBulletin"), Lignes("ModifierBulletin", attendu)) << static_cast<int>(c.Genre);
    std::vector<std::string> arrondis;
    if (c.Genre == GN::Annuelle)
      for (Cardinal l : Liens) arrondis.push_back(Texte(l) + " 0");
    EXPECT_EQ(Pris("ModifierArrondiClasse"), Lignes("ModifierArrondiClasse", arrondis));
    EXPECT_EQ(Pris("ModifierArrondiService"),
              c.Genre == GN::Annuelle ? Lignes("ModifierArrondiService", {Texte(PeriodeZeroService) + " 0"})
                                      : std::vector<std::string>{});
  }
}

TEST_F(Cascade, AssignmentPeriodsFollowTheirDatesIntoTheNewKindAndUserPeriodsStay) {
  const auto lien = [&](TDateTime ADate, Cardinal APrincipale, Cardinal ASecondaire) {
    const Cardinal d = Ligne(Base->XiDevoir(), [&](as::TypeDevoir& x) {
      x.NumeroService = Service;
      x.DateDevoir = ADate;
    });
    return Ligne(Base->XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
      r.NumeroDevoir = d;
      r.NumeroService = Service;
      r.NumeroPeriodeNotationPrincipale = APrincipale;
      r.NumeroPeriodeNotationSecondaire = ASecondaire;
    });
  };
  const Cardinal t2 = lien(D(2027, 1, 10), 2, 0);   // second trimester, first semester
  const Cardinal t3 = lien(D(2027, 5, 10), 3, 1);   // third trimester, second semester
  const Cardinal utilisateur = lien(D(2027, 1, 10), 9, 0);
  (void)utilisateur;
  Changer(GN::Semestrielle);
  const std::vector<std::string> principales = Pris("ModifierPeriodePrincipale");
  EXPECT_EQ(principales, Lignes("ModifierPeriodePrincipale", {Texte(t2) + " 4", Texte(t3) + " 5"}));
  EXPECT_EQ(Pris("ModifierPeriodeSecondaire"), Lignes("ModifierPeriodeSecondaire", {Texte(t3) + " 5"}));
}

TEST_F(Cascade, TheYearDeletesTheStudentsSecondTermRequestsAndCouncilOpinionsAndRefreshesTheirGroups) {
  const Cardinal e = Eleve(u"E"), ailleurs = Eleve(u"AILLEURS");
  Appartenance(K, e, kPremiere, kDerniere);
  const Cardinal g = essai::Groupe(*Base, u"G");
  essai::AppartenanceGroupe(*Base, g, e, kPremiere, kDerniere);
  using GO = TypeGenreOrientation;
  const auto orientation = [&](Cardinal AEleve, GO AGenre) {
    return Ligne(Base->XiOrientationEleve(), [&](model::schoollife::TypeOrientationEleve& o) {
      o.NumeroEleve = AEleve;
      o.GenreOrientation = AGenre;
      o.Ordre = 1;
    });
  };
  const Cardinal demande = orientation(e, GO::CO_DemandeFamilleT2);
  orientation(e, GO::CO_DemandeFamilleT3);
  const Cardinal avis = orientation(e, GO::CO_AvisConseil);
  orientation(e, GO::CO_DecisionConseil);
  orientation(ailleurs, GO::CO_AvisConseil);
  Changer(GN::Trimestrielle);
  EXPECT_TRUE(Pris("SupprimerOrientation").empty());
  EXPECT_EQ(Pris("ActualiserGenreNotation"), Lignes("ActualiserGenreNotation", {Texte(g)}));
  Changer(GN::Annuelle);
  EXPECT_EQ(Pris("SupprimerOrientation"), Lignes("SupprimerOrientation", {Texte(demande), Texte(avis)}));
  Appels.clear();
  RepercuterGenreNotationClasse(K + 100, GN::Annuelle);
  EXPECT_TRUE(Appels.empty()) << "no class, nothing";
}

// --- guardians

TEST_F(Corrections, GuardiansWithoutStudentGoForBasesBefore11005AndARefusalIsLetGo) {
  const Cardinal e = Eleve(u"E");
  const Cardinal lie = essai::Responsable(*Base, u"LIE", u"L"), seul = essai::Responsable(*Base, u"SEUL", u"S");
  essai::LienResponsable(*Base, e, lie);
  TGestionResponsable::TraitementApresChargementBase(V(11, 0, 0, 5), nullptr);
  EXPECT_TRUE(Appels.empty());
  TGestionResponsable::TraitementApresChargementBase(V(11, 0, 0, 4), nullptr);
  EXPECT_EQ(Appels, Lignes("SupprimerResponsables", {Texte(seul)}));
  Refus.insert("SupprimerResponsables");
  EXPECT_NO_THROW(TGestionResponsable::TraitementApresChargementBase(V(10, 0, 0, 0), nullptr));
  EXPECT_EQ(Appels.size(), 2u);
}

}  // namespace
}  // namespace business::people::corrections_chargement_test
