// The importers of the owner teacher's data, called as the import pass
// calls them (the reference and structure tables first, then the owner's
// tables in their order) with the rows of a teacher base made from the
// demo school, against a fresh copy of the school whose data services do
// the writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "basefiles/EssaiBaseBrisquet_test.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqSousMatiere.h"
#include "business/people/CadreObjetsVlq.h"
#include "core/Type_MotDePasseCrypte.h"
#include "compare/import/ImportBrisquetProprietaire.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/LigneNeuve.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tests/comparaison/BasesDemoJumelles.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::comparaison::importbrisquetproprietairedemo_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
namespace ci = compare::import;
using core::Cardinal;
using core::IResultat;
using core::String;
using core::TRef;
using model::queries::TBaseXiVlq;

String Texte(const TRef<IResultat>& R) { return R ? R->GetMessage() : String(u"<aucun>"); }
// Every message of the tree, depth first.
void Messages(const TRef<IResultat>& R, std::vector<String>& AMessages) {
  if (!R) return;
  AMessages.push_back(R->GetMessage());
  for (const TRef<IResultat>& f : R->Fils()) Messages(f, AMessages);
}
bool Contient(const TRef<IResultat>& R, const String& AMessage) {
  std::vector<String> m;
  Messages(R, m);
  return std::find(m.begin(), m.end(), AMessage) != m.end();
}

std::vector<uint8_t> FluxDemo() {
  const std::unique_ptr<demobase::TBaseDemo> demo = GenererCopieDemo();
  auto sortie = basefiles::essai::fe::Formateur();
  EXPECT_FALSE(demo->Net().EcrireBase(sortie.get()));
  return basefiles::essai::fe::Octets(*sortie);
}
// The demo school's stream, written once; each test makes its own teacher
// base of it and its own school copy.
const std::vector<uint8_t>& FluxEcole() {
  static const std::vector<uint8_t> f = FluxDemo();
  return f;
}

class ImportBrisquetProprietaireDemo : public ::testing::Test {
 protected:
  ImportBrisquetProprietaireDemo() {
    model::queries::TContexteBaseCourante::Recenser(Ecole);
    business::people::AffecterRangBaseCourante(Ecole.RangBase());
    Ecole.SetListeProxies(&Services);
    // The owner: the teacher of the first assignment of a class service.
    for (const Cardinal d : Prof.XiDevoir()->NumerosArticles()) {
      const auto* s = Prof.XiService()->Lire(Prof.XiDevoir()->Lire(d)->NumeroService);
      if (s && s->GetEstService() && s->NumeroClasse != 0 && s->NumeroGroupe == 0 && s->NumeroProfesseur != 0 &&
          !Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(d).empty() &&
          Prof.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(d).size() == 1) {
        ServiceProf = Prof.XiDevoir()->Lire(d)->NumeroService;
        DevoirProf = d;
        break;
      }
    }
    EXPECT_NE(DevoirProf, 0u) << "the demo school needs a graded assignment of a class service";
    if (DevoirProf == 0) return;
    ProprietaireProf = Prof.XiService()->Lire(ServiceProf)->NumeroProfesseur;
    Prof.ParametresPropriete()->SetProfesseurProprietaire(Prof.XiProfesseur()->NumeroEnIdent(ProprietaireProf));
  }
  ~ImportBrisquetProprietaireDemo() override {
    Ecole.SetListeProxies(nullptr);
    model::queries::TContexteBaseCourante::Retirer(Ecole);
  }

  // The reference and structure tables, every row.
  void ImporterReferences() {
    for (const std::type_info* t : ci::OrdreImportReferencesEtStructure())
      if (References.count(*t))
        for (const Cardinal n : Prof.GetTable(*t)->NumerosArticles())
          core::IgnorerResultat(References.at(*t)->ImportDepuisBrisquet(NetProf, n, Prof.GetTable(*t)->Contenu(n), T),
                                u"the reference tables are checked elsewhere");
  }
  // The owner's tables before AArret, every row; the problems met.
  std::vector<String> ImporterProprietaireJusqua(const std::type_info* AArret = nullptr) {
    std::vector<String> problemes;
    for (const std::type_info* t : ci::OrdreImportProprietaire()) {
      if (AArret && *t == *AArret) break;
      if (!Proprietaires.count(*t)) continue;
      for (const Cardinal n : Prof.GetTable(*t)->NumerosArticles()) {
        const TRef<IResultat> r = Importer(*t, n);
        if (r && r->GetEstUneErreur())
          problemes.push_back(Proprietaires.at(*t)->NomImporteur() + u" " + Texte(r));
      }
    }
    return problemes;
  }
  [[nodiscard]] TRef<IResultat> Importer(const std::type_info& AClasse, Cardinal ANumero) {
    return Proprietaires.at(AClasse)->ImportDepuisBrisquet(NetProf, ANumero, Prof.GetTable(AClasse)->Contenu(ANumero),
                                                           T);
  }
  template <class X>
  Cardinal Partenaire(Cardinal ANumero) {
    Cardinal d = 0;
    return T.Translater(Ecole.GetTable<X>()->ClassName(), ANumero, d) ? d : 0;
  }
  template <class X>
  Cardinal EnEcole(Cardinal ANumeroProf) {
    return Ecole.GetTable<X>()->IdentEnNumero(Prof.GetTable<X>()->NumeroEnIdent(ANumeroProf));
  }
  // A period of the link of the teacher's assignment, and its class in the school.
  const as::TypeRelationDevoirService& LienProf() {
    return *Prof.XiRelationDevoirService()->Lire(
        Prof.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(DevoirProf).front());
  }

  platform::ContexteProcessusRestaure FContexte;
  std::unique_ptr<demobase::TBaseDemo> EcoleDemo = GenererCopieDemo();
  TBaseXiVlq& Ecole = EcoleDemo->Xi();
  services::product::TProxiesServicesLocauxVlq Services{&Ecole, &EcoleDemo->Net()};
  basefiles::essai::TBaseBrisquetEssai Brisquet = basefiles::essai::FaireBaseBrisquet(FluxEcole());
  TBaseXiVlq& Prof = *Brisquet.Base->Xi;
  objectdb::TNetBase& NetProf = *Brisquet.Base->Net;
  std::unique_ptr<compare::TComparateurBasesVLQ> Comparateurs =
      compare::TComparateurBasesVLQ::CreateAvecAnciensComparateurs(Prof, Ecole);
  ci::TImportateurs References = ci::CreerImportateursReferencesEtStructure(*Comparateurs);
  ci::TImportateurs Proprietaires = ci::CreerImportateursProprietaire(*Comparateurs);
  compare::TTranslateurCle T;
  Cardinal DevoirProf = 0, ServiceProf = 0, ProprietaireProf = 0;
};

TEST_F(ImportBrisquetProprietaireDemo, EveryOwnerTableHasItsImporterAndTheOrderNamesEachOnce) {
  for (const std::type_info* t : ci::OrdreImportProprietaire()) {
    EXPECT_TRUE(Proprietaires.count(*t)) << t->name();
    EXPECT_EQ(std::count(ci::OrdreImportProprietaire().begin(), ci::OrdreImportProprietaire().end(), t), 1);
  }
  EXPECT_EQ(Proprietaires.size(), ci::OrdreImportProprietaire().size());
}

TEST_F(ImportBrisquetProprietaireDemo, AnUnchangedAssignmentIsLeftUnpairedAndItsGradesAreNotImported) {
  ASSERT_FALSE(Prof.XiDevoir()->Lire(DevoirProf)->ModificationClient);
  const Cardinal ecole = EnEcole<as::TXiDevoir>(DevoirProf);
  ASSERT_NE(ecole, 0u);
  const auto notesAvant = Ecole.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(ecole);
  const Cardinal devoirsAvant = Ecole.XiDevoir()->NombreArticles(), notesTotal = Ecole.XiNoteDEleve()->NombreArticles();
  ImporterReferences();
  const auto problemes = ImporterProprietaireJusqua();
  EXPECT_TRUE(problemes.empty()) << platform::U8(problemes.front());
  EXPECT_EQ(Partenaire<as::TXiDevoir>(DevoirProf), 0u);
  EXPECT_FALSE(Ecole.XiDevoir()->Lire(ecole)->ModificationClient);
  EXPECT_EQ(Ecole.XiDevoir()->NombreArticles(), devoirsAvant);
  // Its grades stay the school's: none paired, none created, none removed.
  for (const Cardinal n : Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(DevoirProf))
    EXPECT_EQ(Partenaire<as::TXiNoteDEleve>(n), 0u);
  EXPECT_EQ(Ecole.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(ecole), notesAvant);
  EXPECT_EQ(Ecole.XiNoteDEleve()->NombreArticles(), notesTotal);
  // The owner's own record is paired.
  EXPECT_NE(Partenaire<sh::TXiProfesseur>(ProprietaireProf), 0u);
}

TEST_F(ImportBrisquetProprietaireDemo, TheOwnersRowsTheSchoolHasArePairedWithTheirOwnAndNothingIsCreated) {
  std::vector<std::pair<const std::type_info*, Cardinal>> avant;
  for (const std::type_info* t : ci::OrdreImportProprietaire())
    avant.emplace_back(t, Ecole.GetTable(*t)->NombreArticles());
  ImporterReferences();
  const auto problemes = ImporterProprietaireJusqua();
  EXPECT_TRUE(problemes.empty()) << platform::U8(problemes.front());
  for (const auto& [t, n] : avant) EXPECT_EQ(Ecole.GetTable(*t)->NombreArticles(), n) << t->name();
  // The owner's services, their period relations and appraisals: each to its school row.
  const Cardinal T = Partenaire<sh::TXiProfesseur>(ProprietaireProf);
  ASSERT_NE(T, 0u);
  size_t services = 0, relations = 0;
  for (const Cardinal s : Prof.XiService()->NumerosArticles()) {
    if (Prof.XiService()->Lire(s)->NumeroProfesseur != ProprietaireProf) continue;
    ++services;
    EXPECT_EQ(Partenaire<as::TXiService>(s), EnEcole<as::TXiService>(s));
  }
  for (const Cardinal r : Prof.XiRelationPeriodeNotationService()->NumerosArticles()) {
    const Cardinal s = Prof.XiRelationPeriodeNotationService()->Lire(r)->NumeroService;
    if (Prof.XiService()->Lire(s)->NumeroProfesseur != ProprietaireProf) continue;
    ++relations;
    EXPECT_EQ(Partenaire<as::TXiRelationPeriodeNotationService>(r), EnEcole<as::TXiRelationPeriodeNotationService>(r));
  }
  for (const Cardinal a : Prof.XiAppreciation()->NumerosArticles()) {
    const Cardinal s = Prof.XiAppreciation()->Lire(a)->NumeroService;
    if (s == 0 || Prof.XiService()->Lire(s)->NumeroProfesseur != ProprietaireProf) continue;
    EXPECT_EQ(Partenaire<as::TXiAppreciation>(a), EnEcole<as::TXiAppreciation>(a));
  }
  EXPECT_GT(services, 0u);
  EXPECT_GT(relations, 0u);
  // Another teacher's service is paired too.
  for (const Cardinal s : Prof.XiService()->NumerosArticles())
    if (Prof.XiService()->Lire(s)->NumeroProfesseur != ProprietaireProf && Prof.XiService()->Lire(s)->NumeroProfesseur) {
      EXPECT_EQ(Partenaire<as::TXiService>(s), EnEcole<as::TXiService>(s));
      break;
    }
}

TEST_F(ImportBrisquetProprietaireDemo, AChangedAssignmentWithClosedGradesKeepsThemAndLosesWhatIsOpen) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiDevoir));
  const Cardinal D = EnEcole<as::TXiDevoir>(DevoirProf);
  ASSERT_NE(D, 0u);
  // The teacher changed his copy.
  as::TypeDevoir copie = Prof.XiDevoir()->Get(DevoirProf);
  copie.ModificationClient = true;
  ASSERT_TRUE(Prof.XiDevoir()->ModifierArticle(DevoirProf, copie));
  // In the school, the grades of its link's period are closed for its class...
  const as::TypeRelationDevoirService lien =
      *Ecole.XiRelationDevoirService()->Lire(Ecole.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(D).front());
  const Cardinal classe = Ecole.XiService()->Lire(lien.NumeroService)->NumeroClasse;
  Cardinal pnc = 0;
  for (const Cardinal n : Ecole.XiRelationPeriodeNotationClasse()->NumerosArticles()) {
    const auto* r = Ecole.XiRelationPeriodeNotationClasse()->Lire(n);
    if (r->NumeroClasse == classe && r->NumeroPeriodeNotation == lien.NumeroPeriodeNotationPrincipale) pnc = n;
  }
  ASSERT_NE(pnc, 0u);
  auto fermee = Ecole.XiRelationPeriodeNotationClasse()->Get(pnc);
  fermee.NoteCloturee = true;
  ASSERT_TRUE(Ecole.XiRelationPeriodeNotationClasse()->ModifierArticle(pnc, fermee));
  ASSERT_TRUE(business::assessment::NotationClotureePourLaPeriodeEtLeService(lien.NumeroPeriodeNotationPrincipale,
                                                                             lien.NumeroService));
  // ...and the assignment is also linked to another class's service, open,
  // with a grade of a student of that class.
  Cardinal autreService = 0, autreEleve = 0;
  for (const Cardinal s : Ecole.XiService()->NumerosArticles()) {
    const auto* x = Ecole.XiService()->Lire(s);
    if (!x->GetEstService() || x->NumeroClasse == 0 || x->NumeroClasse == classe || x->NumeroGroupe != 0) continue;
    for (const Cardinal r : Ecole.XiRelationClasseEleve()->NumerosArticles())
      if (Ecole.XiRelationClasseEleve()->Lire(r)->NumeroClasse == x->NumeroClasse) {
        autreEleve = Ecole.XiRelationClasseEleve()->Lire(r)->NumeroEleve;
        break;
      }
    if (autreEleve) {
      autreService = s;
      break;
    }
  }
  ASSERT_NE(autreService, 0u);
  const Cardinal autreLien = objectdb::CreerLigneNeuve(*Ecole.XiRelationDevoirService(), [&](auto& r) {
    r.NumeroDevoir = D;
    r.NumeroService = autreService;
    r.NumeroPeriodeNotationPrincipale = lien.NumeroPeriodeNotationPrincipale;
  });
  ASSERT_NE(autreLien, 0u);
  const Cardinal autreNote = objectdb::CreerLigneNeuve(*Ecole.XiNoteDEleve(), [&](auto& n) {
    n.NumeroDevoir = D;
    n.NumeroEleve = autreEleve;
    n.Note = 12 << 8;
  });
  ASSERT_NE(autreNote, 0u);
  const auto notesFermees = Ecole.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(D).size() - 1;
  const Cardinal devoirs = Ecole.XiDevoir()->NombreArticles();

  const TRef<IResultat> r = Importer(typeid(as::TXiDevoir), DevoirProf);
  EXPECT_FALSE(r) << platform::U8(Texte(r));
  // The assignment stays, with its closed link and grades; what was open went.
  ASSERT_NE(Ecole.XiDevoir()->Lire(D), nullptr);
  EXPECT_EQ(Ecole.XiDevoir()->NombreArticles(), devoirs);
  EXPECT_EQ(Partenaire<as::TXiDevoir>(DevoirProf), 0u);
  EXPECT_EQ(Ecole.XiRelationDevoirService()->Lire(autreLien), nullptr);
  EXPECT_EQ(Ecole.XiNoteDEleve()->Lire(autreNote), nullptr);
  EXPECT_EQ(Ecole.XiRelationDevoirService()->NumerosServicesDeDevoirNumero(D).size(), 1u);
  EXPECT_EQ(Ecole.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(D).size(), notesFermees);
}

TEST_F(ImportBrisquetProprietaireDemo, ALinkToASubjectServiceWithAssignmentsGoesToANewSubService) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiDevoir));
  const Cardinal serviceEcole = Partenaire<as::TXiService>(ServiceProf);
  ASSERT_NE(serviceEcole, 0u);
  ASSERT_FALSE(Ecole.XiDevoir()->NumerosArticlesDeServiceNumero(serviceEcole).empty());
  // A new assignment of the teacher on that service, with its link.
  as::TypeDevoir nouveau = Prof.XiDevoir()->Get(DevoirProf);
  const as::TypeRelationDevoirService modele = LienProf();
  const Cardinal devoir = objectdb::CreerLigneNeuve(*Prof.XiDevoir(), [&](as::TypeDevoir& d) {
    const Cardinal ident = d.Ident;
    d = nouveau;
    d.Ident = ident;
    d.DateCreation = nouveau.DateCreation + 0.25;
    d.ModificationClient = true;
  });
  const Cardinal lien = objectdb::CreerLigneNeuve(*Prof.XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
    r.NumeroDevoir = devoir;
    r.NumeroService = ServiceProf;
    r.NumeroPeriodeNotationPrincipale = modele.NumeroPeriodeNotationPrincipale;
    r.NumeroPeriodeNotationSecondaire = modele.NumeroPeriodeNotationSecondaire;
  });
  TRef<IResultat> r = Importer(typeid(as::TXiDevoir), devoir);
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  const Cardinal devoirEcole = Partenaire<as::TXiDevoir>(devoir);
  ASSERT_NE(devoirEcole, 0u);
  r = Importer(typeid(as::TXiRelationDevoirService), lien);
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  // The sub-subject of the subject's label, and a sub-service of it under the service.
  const auto* service = Ecole.XiService()->Lire(serviceEcole);
  const String libelle = String(Ecole.XiMatiere()->Lire(service->NumeroMatiere)->Libelle);
  const Cardinal sousMatiere =
      business::assessment::TSousMatiere::GetArticleNumero(Ecole.RangBase(), service->NumeroMatiere, libelle);
  ASSERT_NE(sousMatiere, 0u);
  const Cardinal lienEcole = Partenaire<as::TXiRelationDevoirService>(lien);
  ASSERT_NE(lienEcole, 0u);
  const auto* sousService = Ecole.XiService()->Lire(Ecole.XiRelationDevoirService()->Lire(lienEcole)->NumeroService);
  ASSERT_NE(sousService, nullptr);
  EXPECT_FALSE(sousService->GetEstService());
  EXPECT_EQ(sousService->NumeroMatiere, sousMatiere);
  EXPECT_EQ(sousService->IdentServicePere, service->Ident);
  EXPECT_EQ(Ecole.XiRelationDevoirService()->Lire(lienEcole)->NumeroDevoir, devoirEcole);
}

// Created from the sign of the teacher's evolution ("+", "=", "-"), which
// the service reads back into the evolution.
TEST_F(ImportBrisquetProprietaireDemo, AnEvolutionAppraisalCreatedGetsItsSign) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiAppreciation));
  const auto* service = Prof.XiService()->Lire(ServiceProf);
  const Cardinal eleve = Prof.XiNoteDEleve()->Lire(Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(DevoirProf).front())->NumeroEleve;
  struct TCas {
    as::TypeEvolution Evolution;
    const char16_t* Texte;
  };
  Cardinal rang = 0;
  for (const TCas c : {TCas{as::TypeEvolution::Hausse, u"+"}, TCas{as::TypeEvolution::sTable, u"="},
                       TCas{as::TypeEvolution::Baisse, u"-"}}) {
    // One student, one period each: the three are distinct rows of rank 8.
    const Cardinal periode = Prof.XiPeriodeNotation()->NumerosArticles().at(rang++);
    const Cardinal a = objectdb::CreerLigneNeuve(*Prof.XiAppreciation(), [&](as::TypeAppreciation& x) {
      x.NumeroEleve = eleve;
      x.NumeroClasse = service->NumeroClasse;
      x.NumeroService = ServiceProf;
      x.NumeroPeriodeNotation = periode;
      x.Rang = 8;
      x.Evolution = c.Evolution;
    });
    const TRef<IResultat> r = Importer(typeid(as::TXiAppreciation), a);
    EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
    const Cardinal ecole = Partenaire<as::TXiAppreciation>(a);
    ASSERT_NE(ecole, 0u) << platform::U8(c.Texte);
    // The service keeps an evolution's sign as the evolution itself.
    EXPECT_EQ(Ecole.XiAppreciation()->Lire(ecole)->Evolution, c.Evolution) << platform::U8(c.Texte);
    EXPECT_EQ(Ecole.XiAppreciation()->Lire(ecole)->Rang, 8u);
  }
}

TEST_F(ImportBrisquetProprietaireDemo, AnAppraisalOfAClosedPeriodIsLeftOutSilently) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiAppreciation));
  const auto* service = Prof.XiService()->Lire(ServiceProf);
  const Cardinal periode = LienProf().NumeroPeriodeNotationPrincipale;
  const Cardinal eleve =
      Prof.XiNoteDEleve()->Lire(Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(DevoirProf).front())->NumeroEleve;
  auto appreciation = [&](Cardinal ARang) {
    return objectdb::CreerLigneNeuve(*Prof.XiAppreciation(), [&](as::TypeAppreciation& x) {
      x.NumeroEleve = eleve;
      x.NumeroClasse = service->NumeroClasse;
      x.NumeroService = ServiceProf;
      x.NumeroPeriodeNotation = periode;
      x.Rang = ARang;
      x.Intitule = u"Travail s\u00E9rieux";
    });
  };
  // Open: created.
  const Cardinal ouverte = appreciation(5);
  EXPECT_FALSE(Importer(typeid(as::TXiAppreciation), ouverte));
  ASSERT_NE(Partenaire<as::TXiAppreciation>(ouverte), 0u);
  EXPECT_EQ(Ecole.XiAppreciation()->Lire(Partenaire<as::TXiAppreciation>(ouverte))->Intitule, u"Travail s\u00E9rieux");
  // The class's appraisals of that period closed: the next one is left out, without a word.
  const Cardinal classeEcole = Partenaire<as::TXiClasse>(service->NumeroClasse);
  const Cardinal periodeEcole = Partenaire<as::TXiPeriodeNotation>(periode);
  for (const Cardinal n : Ecole.XiRelationPeriodeNotationClasse()->NumerosArticles()) {
    auto r = Ecole.XiRelationPeriodeNotationClasse()->Get(n);
    if (r.NumeroClasse == classeEcole && r.NumeroPeriodeNotation == periodeEcole) {
      r.AppCloturee = true;
      ASSERT_TRUE(Ecole.XiRelationPeriodeNotationClasse()->ModifierArticle(n, r));
    }
  }
  const Cardinal fermee = appreciation(6);
  const Cardinal avant = Ecole.XiAppreciation()->NombreArticles();
  EXPECT_FALSE(Importer(typeid(as::TXiAppreciation), fermee));
  EXPECT_EQ(Partenaire<as::TXiAppreciation>(fermee), 0u);
  EXPECT_EQ(Ecole.XiAppreciation()->NombreArticles(), avant);
}

TEST_F(ImportBrisquetProprietaireDemo, AYearAppraisalOfTheOwnersServiceIsCreatedThenDeletedWithItsCopy) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiAppreciationAnnuelle));
  const auto* service = Prof.XiService()->Lire(ServiceProf);
  const Cardinal niveau = Prof.XiClasse()->Lire(service->NumeroClasse)->NumeroNiveau;
  ASSERT_NE(Partenaire<sh::TXiNiveau>(niveau), 0u);
  const Cardinal eleve =
      Prof.XiNoteDEleve()->Lire(Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(DevoirProf).front())->NumeroEleve;
  for (const Cardinal n : Prof.XiAppreciationAnnuelle()->NumerosArticles()) {
    const auto* x = Prof.XiAppreciationAnnuelle()->Lire(n);
    ASSERT_FALSE(x->NumeroEleve == eleve && x->NumeroService == ServiceProf && x->NumeroNiveau == niveau);
  }
  const Cardinal a = objectdb::CreerLigneNeuve(*Prof.XiAppreciationAnnuelle(), [&](as::TypeAppreciationAnnuelle& x) {
    x.NumeroEleve = eleve;
    x.NumeroNiveau = niveau;
    x.NumeroService = ServiceProf;
    x.Libelle = u"Une belle ann\u00E9e";
  });
  TRef<IResultat> r = Importer(typeid(as::TXiAppreciationAnnuelle), a);
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  const Cardinal creee = Partenaire<as::TXiAppreciationAnnuelle>(a);
  ASSERT_NE(creee, 0u);
  const auto* e = Ecole.XiAppreciationAnnuelle()->Lire(creee);
  EXPECT_EQ(e->Libelle, u"Une belle ann\u00E9e");
  EXPECT_EQ(e->NumeroEleve, EnEcole<as::TXiEleve>(eleve));
  EXPECT_EQ(e->NumeroService, Partenaire<as::TXiService>(ServiceProf));
  // The teacher deleted it: its copy finds it by natural keys and deletes it.
  r = Proprietaires.at(typeid(as::TXiAppreciationAnnuelle))
          ->SupprimerArticleImportBrisquet(NetProf, Prof.XiAppreciationAnnuelle()->Contenu(a));
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  EXPECT_EQ(Ecole.XiAppreciationAnnuelle()->Lire(creee), nullptr);
  // Once more: nothing left, a warning naming what was sought.
  r = Proprietaires.at(typeid(as::TXiAppreciationAnnuelle))
          ->SupprimerArticleImportBrisquet(NetProf, Prof.XiAppreciationAnnuelle()->Contenu(a));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage().rfind(u"Article \u00E0 supprimer non trouv\u00E9. Table TXiAppreciationAnnuelle, article "
                                  u"[NumeroEleve = ",
                                  0),
            0u)
      << platform::U8(Texte(r));
}

TEST_F(ImportBrisquetProprietaireDemo, ABonusAboveTheScaleIsStoredAtTheScale) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiRelationEleveService));
  ASSERT_EQ(business::assessment::TCalculMoyenne::GetBaremeNotation(), 20 << 8);
  Cardinal pns = 0;
  for (const Cardinal n : Prof.XiRelationPeriodeNotationService()->NumerosArticles())
    if (Prof.XiRelationPeriodeNotationService()->Lire(n)->NumeroService == ServiceProf && Partenaire<as::TXiRelationPeriodeNotationService>(n)) {
      pns = n;
      break;
    }
  ASSERT_NE(pns, 0u);
  const Cardinal eleve = Prof.XiNoteDEleve()->Lire(Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(DevoirProf).front())->NumeroEleve;
  for (const Cardinal n : Prof.XiRelationEleveService()->NumerosArticles()) {
    const auto* x = Prof.XiRelationEleveService()->Lire(n);
    if (x->NumeroEleve == eleve && x->NumeroRelationPeriodeNotationService == pns) {
      ASSERT_TRUE(Prof.XiRelationEleveService()->DetruireArticle(n));
      break;
    }
  }
  // Nor in the school: the bonus is a creation.
  for (const Cardinal n : Ecole.XiRelationEleveService()->NumerosArticles()) {
    const auto* x = Ecole.XiRelationEleveService()->Lire(n);
    if (x->NumeroEleve == EnEcole<as::TXiEleve>(eleve) &&
        x->NumeroRelationPeriodeNotationService == Partenaire<as::TXiRelationPeriodeNotationService>(pns)) {
      ASSERT_TRUE(Ecole.XiRelationEleveService()->DetruireArticle(n));
      break;
    }
  }
  const Cardinal bonus = objectdb::CreerLigneNeuve(*Prof.XiRelationEleveService(), [&](as::TypeRelationEleveService& x) {
    x.NumeroEleve = eleve;
    x.NumeroRelationPeriodeNotationService = pns;
    x.Bonus = 25 << 8;
  });
  const TRef<IResultat> r = Importer(typeid(as::TXiRelationEleveService), bonus);
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  const Cardinal ecole = Partenaire<as::TXiRelationEleveService>(bonus);
  ASSERT_NE(ecole, 0u);
  EXPECT_EQ(Ecole.XiRelationEleveService()->Lire(ecole)->Bonus, 20 << 8);
}

TEST_F(ImportBrisquetProprietaireDemo, AGradeOfAStudentPresentTwiceIsAWarningWithHisNumber) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiDevoir));
  // A new changed assignment of the teacher, linked, with one grade.
  const as::TypeDevoir modele = Prof.XiDevoir()->Get(DevoirProf);
  const Cardinal devoir = objectdb::CreerLigneNeuve(*Prof.XiDevoir(), [&](as::TypeDevoir& d) {
    const Cardinal ident = d.Ident;
    d = modele;
    d.Ident = ident;
    d.DateCreation = modele.DateCreation + 0.5;
    d.ModificationClient = true;
  });
  const as::TypeRelationDevoirService lien = LienProf();
  const Cardinal relation = objectdb::CreerLigneNeuve(*Prof.XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
    r.NumeroDevoir = devoir;
    r.NumeroService = ServiceProf;
    r.NumeroPeriodeNotationPrincipale = lien.NumeroPeriodeNotationPrincipale;
    r.NumeroPeriodeNotationSecondaire = lien.NumeroPeriodeNotationSecondaire;
  });
  const as::TypeNoteDEleve note = *Prof.XiNoteDEleve()->Lire(Prof.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(DevoirProf).front());
  const Cardinal grade = objectdb::CreerLigneNeuve(*Prof.XiNoteDEleve(), [&](as::TypeNoteDEleve& n) {
    n.NumeroDevoir = devoir;
    n.NumeroEleve = note.NumeroEleve;
    n.Note = 15 << 8;
  });
  ASSERT_FALSE(Importer(typeid(as::TXiDevoir), devoir));
  const TRef<IResultat> l = Importer(typeid(as::TXiRelationDevoirService), relation);
  ASSERT_FALSE(l && l->GetEstUneErreur()) << platform::U8(Texte(l));
  EXPECT_FALSE(Importer(typeid(as::TXiNoteDEleve), grade));
  const Cardinal creee = Partenaire<as::TXiNoteDEleve>(grade);
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(Ecole.XiNoteDEleve()->Lire(creee)->Note, 15 << 8);
  // The same student's grade again (his row present twice in the teacher base).
  const TRef<IResultat> r =
      Proprietaires.at(typeid(as::TXiNoteDEleve))->ImportDepuisBrisquet(NetProf, grade + 1000, Prof.XiNoteDEleve()->Contenu(grade), T);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  const Cardinal E = EnEcole<as::TXiEleve>(note.NumeroEleve);
  EXPECT_EQ(r->GetMessage(), core::FormaterMessage(u"Echec de cr\u00E9ation de la note de l'\u00E9l\u00E8ve num\u00E9ro : %d. "
                                                   u"Cet \u00E9l\u00E8ve pourrait \u00EAtre en doublon sur la base brisquet",
                                                   {static_cast<core::Int64>(E)}));
  EXPECT_EQ(Partenaire<as::TXiNoteDEleve>(grade + 1000), 0u);
}

TEST_F(ImportBrisquetProprietaireDemo, WithoutOwnerTheOwnerRowsFailWithTheMessage) {
  ImporterReferences();
  Prof.ParametresPropriete()->SetProfesseurProprietaire(basefiles::essai::kIdentProprietaireAbsent);
  const String attendu = u"Professeur propri\u00E9taire non trouv\u00E9 dans la base Brisquet";
  // An EResultat passes these importers unchanged (the driver reports it);
  // those of the appraisals and the teachers make it an error.
  auto echec = [&](const std::function<TRef<IResultat>()>& AAppel) -> String {
    try {
      const TRef<IResultat> r = AAppel();
      if (!r || !r->GetEstUneErreur()) return u"<pas d'erreur> " + Texte(r);
      return Contient(r, attendu) ? attendu : Texte(r);
    } catch (const core::EResultat& e) {
      return e.Message();
    }
  };
  for (const std::type_info* t : {&typeid(as::TXiDevoir), &typeid(as::TXiService), &typeid(as::TXiNoteDEleve),
                                  &typeid(as::TXiRelationDevoirService), &typeid(as::TXiRelationEleveService),
                                  &typeid(as::TXiAppreciation), &typeid(as::TXiRelationPeriodeNotationService)}) {
    const auto numeros = Prof.GetTable(*t)->NumerosArticles();
    ASSERT_FALSE(numeros.empty()) << t->name();
    EXPECT_EQ(echec([&] { return Importer(*t, numeros.front()); }), attendu) << t->name();
    Cardinal d = 0;
    EXPECT_FALSE(T.Translater(Ecole.GetTable(*t)->ClassName(), numeros.front(), d)) << t->name();
  }
  // The deletion of an assignment needs the owner too.
  EXPECT_EQ(echec([&] {
              return Proprietaires.at(typeid(as::TXiDevoir))
                  ->SupprimerArticleImportBrisquet(NetProf, Prof.XiDevoir()->Contenu(DevoirProf));
            }),
            attendu);
}

TEST_F(ImportBrisquetProprietaireDemo, TheOwnerTakesTheLargerGenerationAndHisTeacherPasswordAnotherTeacherIsNotCreated) {
  ImporterReferences();
  // The owner's generation is the teacher's, larger; his teacher-edition password a new one.
  sh::TypeProfesseur proprietaire = Prof.XiProfesseur()->Get(ProprietaireProf);
  const Cardinal F = EnEcole<sh::TXiProfesseur>(ProprietaireProf);
  ASSERT_NE(F, 0u);
  proprietaire.NumeroGeneration = Ecole.XiProfesseur()->Lire(F)->NumeroGeneration + 7;
  ASSERT_TRUE(Prof.XiProfesseur()->ModifierArticle(ProprietaireProf, proprietaire));
  const core::TypeMotDePasseCrypte mot = core::ChaineVersMotDePasseCrypte(u"cahier-2027");
  Cardinal authProf = proprietaire.NumeroAuthentifiantBrisquet;
  ASSERT_NE(Prof.XiAuthentifiant()->Lire(authProf), nullptr) << "the demo teacher has his teacher-edition login";
  auto auth = Prof.XiAuthentifiant()->Get(authProf);
  auth.MotDePasse = mot;
  auth.MasquerMDP = true;
  ASSERT_TRUE(Prof.XiAuthentifiant()->ModifierArticle(authProf, auth));
  // A teacher of the teacher base only, who is not the owner.
  const Cardinal autre = objectdb::CreerLigneNeuve(*Prof.XiProfesseur(), [](sh::TypeProfesseur& p) {
    p.Nom = u"Remplacant";
    p.Prenom = u"Vacataire";
  });
  const Cardinal professeurs = Ecole.XiProfesseur()->NombreArticles();
  for (const Cardinal n : {ProprietaireProf, autre}) {
    const TRef<IResultat> r = Importer(typeid(sh::TXiProfesseur), n);
    EXPECT_FALSE(r) << platform::U8(Texte(r));
  }
  EXPECT_EQ(Partenaire<sh::TXiProfesseur>(ProprietaireProf), F);
  EXPECT_EQ(Ecole.XiProfesseur()->Lire(F)->NumeroGeneration, proprietaire.NumeroGeneration);
  const auto* authEcole = Ecole.XiAuthentifiant()->Lire(Ecole.XiProfesseur()->Lire(F)->NumeroAuthentifiantBrisquet);
  ASSERT_NE(authEcole, nullptr);
  EXPECT_EQ(core::MotDePasseCrypteVersHexa(authEcole->MotDePasse), core::MotDePasseCrypteVersHexa(mot));
  EXPECT_TRUE(authEcole->MasquerMDP);
  EXPECT_EQ(Partenaire<sh::TXiProfesseur>(autre), 0u);
  EXPECT_EQ(Ecole.XiProfesseur()->NombreArticles(), professeurs);
}

TEST_F(ImportBrisquetProprietaireDemo, TheDeletionOfAnAssignmentRemovesItOrSaysWhyNot) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiDevoir));
  auto& importeur = *Proprietaires.at(typeid(as::TXiDevoir));
  const Cardinal D = EnEcole<as::TXiDevoir>(DevoirProf);
  ASSERT_NE(D, 0u);
  // A copy whose service the teacher base no longer has: an error naming its number.
  as::TypeDevoir copie = Prof.XiDevoir()->Get(DevoirProf);
  copie.NumeroService = 999999;
  TRef<IResultat> r = importeur.SupprimerArticleImportBrisquet(NetProf, &copie);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Contient(r, u"R\u00E9f\u00E9rence du service num\u00E9ro 999999 non trouv\u00E9e dans la base brisquet"))
      << platform::U8(Texte(r));
  // A copy the school does not have: a warning.
  copie = Prof.XiDevoir()->Get(DevoirProf);
  copie.DateCreation += 3;
  r = importeur.SupprimerArticleImportBrisquet(NetProf, &copie);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(), u"Devoir \u00E0 supprimer non trouv\u00E9");
  ASSERT_NE(Ecole.XiDevoir()->Lire(D), nullptr);
  // The copy itself: the assignment, its links and grades go (its periods are open).
  r = importeur.SupprimerArticleImportBrisquet(NetProf, Prof.XiDevoir()->Contenu(DevoirProf));
  EXPECT_FALSE(r) << platform::U8(Texte(r));
  EXPECT_EQ(Ecole.XiDevoir()->Lire(D), nullptr);
  EXPECT_TRUE(Ecole.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(D).empty());
  EXPECT_TRUE(Ecole.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(D).empty());
}

TEST_F(ImportBrisquetProprietaireDemo, OnlyTheOwnersNewSimulationIsCreated) {
  ImporterReferences();
  ImporterProprietaireJusqua(&typeid(as::TXiSimulation));
  const Cardinal autreProf = Prof.XiProfesseur()->NumerosArticles().front() == ProprietaireProf
                                 ? Prof.XiProfesseur()->NumerosArticles().back()
                                 : Prof.XiProfesseur()->NumerosArticles().front();
  ASSERT_NE(Partenaire<sh::TXiProfesseur>(autreProf), 0u);
  const Cardinal sienne = objectdb::CreerLigneNeuve(*Prof.XiSimulation(), [&](as::TypeSimulation& x) {
    x.Libelle = u"Essai prop";
    x.NumeroProfesseur = ProprietaireProf;
  });
  const Cardinal autre = objectdb::CreerLigneNeuve(*Prof.XiSimulation(), [&](as::TypeSimulation& x) {
    x.Libelle = u"Essai autre";
    x.NumeroProfesseur = autreProf;
  });
  const Cardinal avant = Ecole.XiSimulation()->NombreArticles();
  EXPECT_FALSE(Importer(typeid(as::TXiSimulation), sienne));
  EXPECT_FALSE(Importer(typeid(as::TXiSimulation), autre));
  const Cardinal creee = Partenaire<as::TXiSimulation>(sienne);
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(Ecole.XiSimulation()->Lire(creee)->NumeroProfesseur, Partenaire<sh::TXiProfesseur>(ProprietaireProf));
  EXPECT_EQ(Partenaire<as::TXiSimulation>(autre), 0u);
  EXPECT_EQ(Ecole.XiSimulation()->NombreArticles(), avant + 1);
  // Its deletion is the owner's too: the reference importer's, held here.
  const TRef<IResultat> r = Proprietaires.at(typeid(as::TXiSimulation))
                                ->SupprimerArticleImportBrisquet(NetProf, Prof.XiSimulation()->Contenu(sienne));
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  EXPECT_EQ(Ecole.XiSimulation()->Lire(creee), nullptr);
}

TEST_F(ImportBrisquetProprietaireDemo, ARowNothingCanMatchIsAResultNeverACrash) {
  ImporterReferences();
  ImporterProprietaireJusqua();
  for (const auto& [classe, importeur] : Proprietaires) {
    const TRef<IResultat> r = importeur->ImportDepuisBrisquet(NetProf, 1, nullptr, T);
    ASSERT_TRUE(r) << platform::U8(importeur->NomImporteur());
    EXPECT_TRUE(r->GetEstUneErreur());
  }
  // A grade of an assignment the school does not know: nothing, no pairing.
  const Cardinal orpheline = objectdb::CreerLigneNeuve(*Prof.XiNoteDEleve(), [&](as::TypeNoteDEleve& n) {
    n.NumeroDevoir = 999999;
    n.NumeroEleve = 999999;
  });
  EXPECT_FALSE(Importer(typeid(as::TXiNoteDEleve), orpheline));
  EXPECT_EQ(Partenaire<as::TXiNoteDEleve>(orpheline), 0u);
}

}  // namespace
}  // namespace tests::comparaison::importbrisquetproprietairedemo_test
