// The import driver and its data service on a copy of the demo school and a
// teacher base made from the same school: the read, the two passes with
// their order, nesting and counters, the checks after them, the transaction
// kept or dropped by the whole report, and who may import. Most cases replace the importers by
// small ones that report or write what the case needs; one runs the
// importers of the reference and structure tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/ListeNetBases.h"
#include "basefiles/EssaiBaseBrisquet_test.h"
#include "business/assessment/VlqDevoir.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqNoteDEleve.h"
#include "compare/import/ImportBrisquet.h"
#include "compare/import/ImportBrisquetProprietaire.h"
#include "compare/import/ServiceImportBrisquet.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "core/FluxSerialisable.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "objectdb/LigneNeuve.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVlq_ArticlesSupprimes.h"
#include "platform/ContexteProcessus.h"
#include "services/product/RegistresServicesVlq.h"
#include "tests/comparaison/BasesDemoJumelles.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::comparaison::importbrisquetpilote_test {
namespace {

namespace as = model::assessment;
namespace sl = model::schoollife;
namespace ci = compare::import;
using core::Cardinal;
using core::IResultat;
using core::String;
using core::TRef;

// The school's stream, written once: every copy of the demo school is alike.
const std::vector<uint8_t>& FluxEcole() {
  static const std::vector<uint8_t> flux = [] {
    auto ecole = GenererCopieDemo();
    auto f = basefiles::essai::fe::Formateur();
    EXPECT_FALSE(ecole->Net().EcrireBase(f.get()));
    return basefiles::essai::fe::Octets(*f);
  }();
  return flux;
}
// The teacher bases of that school: two marks deleted, or none.
const basefiles::essai::TBaseBrisquetEssai& Prof(bool AAvecSuppressions = true) {
  static const auto avec = basefiles::essai::FaireBaseBrisquet(FluxEcole(), 2);
  static const auto sans = basefiles::essai::FaireBaseBrisquet(FluxEcole(), 0);
  return AAvecSuppressions ? avec : sans;
}

String Texte(const TRef<IResultat>& R, int ANiveau = 0) {
  if (!R) return u"<aucun>";
  String t = String(static_cast<size_t>(ANiveau) * 2, u' ') + (R->GetEstUneErreur() ? u"E " : u"A ") + R->GetMessage();
  for (const auto& f : R->Fils()) t += u"\n" + Texte(f, ANiveau + 1);
  return t;
}
std::string T8(const TRef<IResultat>& R) { return platform::U8(Texte(R)); }

// An importer that does what the case says.
struct TComportement {
  std::function<TRef<IResultat>(Cardinal ANumero, const void* ALigne)> Import;
  std::function<TRef<IResultat>(const void* ALigne)> Suppression;
  int Imports = 0, Suppressions = 0;
};
class TImportEssai : public ci::TImportBrisquetTable {
 public:
  TImportEssai(objectdb::TXiClientServeur_& ADest, compare::TComparateurBasesVLQ& AComparateurs, TComportement& AC)
      : ci::TImportBrisquetTable(ADest, AComparateurs), FC(AC) {}
  String NomImporteur() const override { return u"TImportEssai"; }
  TRef<IResultat> ImportDepuisBrisquet(objectdb::TNetBase&, Cardinal N, const void* L, compare::TTranslateurCle&) override {
    ++FC.Imports;
    return FC.Import ? FC.Import(N, L) : TRef<IResultat>();
  }
  TRef<IResultat> SupprimerArticleImportBrisquet(objectdb::TNetBase&, const void* L) override {
    ++FC.Suppressions;
    return FC.Suppression ? FC.Suppression(L) : TRef<IResultat>();
  }

 private:
  TComportement& FC;
};

TRef<IResultat> Erreur(const String& M) { return TRef<IResultat>(core::NouvelleErreur(M)); }

struct TReponse {
  TRef<IResultat> R;
  bool Reussi = false;
  core::TPossede<model::contracts::TVlqInfosFusionClient> Infos;
};

class ImportBrisquetPilote : public ::testing::Test {
 protected:
  ImportBrisquetPilote() {
    ci::InstallerServiceImportBrisquet();
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&Ecole->Xi(), &Ecole->Net());
    Ecole->Xi().SetListeProxies(Services.get());
    model::queries::TContexteBaseCourante::Recenser(Ecole->Xi());
    business::people::AffecterRangBaseCourante(Ecole->Xi().RangBase());
    ci::RoutineAppelantImport() = [] { return ci::TAppelantImport{0, true}; };
  }
  ~ImportBrisquetPilote() override {
    Ecole->Xi().SetListeProxies(nullptr);
    model::queries::TContexteBaseCourante::Retirer(Ecole->Xi());
    services::product::InstallerCreateurServiceImportBrisquet(nullptr);
  }

  // Only the tables named get an importer, each with its behaviour.
  void Importateurs(std::map<std::type_index, TComportement*> ACas) {
    ci::FabriqueImportateurs() = [ACas](compare::TComparateurBasesVLQ& C) {
      ci::TImportateurs r;
      for (auto& [t, c] : ACas) r[t] = std::make_unique<TImportEssai>(*C.BaseXiVlqDest().GetTable(t), C, *c);
      return r;
    };
  }

  TReponse Importer(const std::vector<uint8_t>& AFlux) {
    auto flux = core::Creer<core::TFluxSerialisable>();
    if (!AFlux.empty()) flux->Write(AFlux.data(), static_cast<core::Integer>(AFlux.size()));
    TReponse r;
    const auto service = model::contracts::GetServiceImportBrisquet(*Services);
    EXPECT_TRUE(service);
    if (service) r.R = service->Importer(flux.get(), r.Reussi, r.Infos);
    return r;
  }

  // What the cases may change in the school: the row counts and the classes' names.
  std::pair<std::map<String, Cardinal>, std::vector<String>> Empreinte() const {
    std::vector<String> noms;
    auto* classes = Ecole->Xi().XiClasse();
    for (const Cardinal n : classes->NumerosArticles()) noms.push_back(classes->Get(n).Nom);
    return {Ecole->Net().GetNombreArticlesParTable(), noms};
  }
  String NomDonnee(const std::type_info& T) const {
    return model::params::TArticlesSupprimes::NomDonnee(*Ecole->Xi().GetTable(T));
  }
  // The importer of the assignments rewrites each of the first three as it
  // is in the school, through its table, then does AApres.
  void ReecrireTroisDevoirs(TComportement& ADevoirs, std::function<void()> AApres = {}) {
    auto* devoirsEcole = Ecole->Xi().XiDevoir();
    ADevoirs.Import = [devoirsEcole, &ADevoirs, AApres](Cardinal, const void* L) {
      const Cardinal n = devoirsEcole->IdentEnNumeroEx(static_cast<const as::TypeDevoir*>(L)->Ident);
      if (n && ADevoirs.Imports <= 3) {
        as::TypeDevoir d = devoirsEcole->Get(n);
        devoirsEcole->ModifierCS(n, d);
        if (AApres) AApres();
      }
      return TRef<IResultat>();
    };
  }
  // A first class renamed in the school, through its table (seen by the counters).
  void RenommerPremiereClasse(const String& ANom) {
    auto* classes = Ecole->Xi().XiClasse();
    const Cardinal n = classes->NumerosArticles().front();
    as::TypeClasse c = classes->Get(n);
    c.Nom = ANom;
    classes->ModifierCS(n, c);
  }

  platform::ContexteProcessusRestaure FContexte;
  std::unique_ptr<demobase::TBaseDemo> Ecole = GenererCopieDemo();
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
};

TEST_F(ImportBrisquetPilote, UnreadableInputIsReportedAndLeavesTheSchoolTheRankAndTheTeacherAsTheyWere) {
  const auto& prof = Prof().Flux;
  const std::vector<uint8_t> tronque(prof.begin(), prof.begin() + static_cast<long>(prof.size() / 3));
  const std::string texte = "pas une base Brisquet";
  const struct Cas {
    const char* Nom;
    std::vector<uint8_t> Flux;
  } cas[] = {{"vide", {}}, {"texte", std::vector<uint8_t>(texte.begin(), texte.end())}, {"tronqué", tronque}};
  TComportement classes;
  Importateurs({{typeid(as::TXiClasse), &classes}});
  const auto avant = Empreinte();
  const Cardinal rang = Ecole->Xi().RangBase();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    business::assessment::SetNumeroProfesseurCourant(7);
    const TReponse r = Importer(c.Flux);
    ASSERT_TRUE(r.R);
    EXPECT_TRUE(r.R->GetEstUneErreur());
    EXPECT_EQ(r.R->GetMessage(), u"Erreur dans TImportBrisquet.Importer");
    ASSERT_EQ(r.R->NombreFils(), 1);
    const String lecture = r.R->Fils()[0]->GetMessage();
    EXPECT_EQ(lecture.rfind(u"Echec de lecture de la base Brisquet ", 0), 0u) << platform::U8(lecture);
    EXPECT_FALSE(r.Reussi);
    EXPECT_EQ(Empreinte(), avant);
    EXPECT_EQ(classes.Imports, 0);
    EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 7u);
    EXPECT_EQ(model::queries::TContexteBaseCourante::RangBaseCourante(), rang);

    // The driver alone: the rank it took is free again.
    auto flux = core::Creer<core::TFluxSerialisable>();
    if (!c.Flux.empty()) flux->Write(c.Flux.data(), static_cast<core::Integer>(c.Flux.size()));
    ci::TImportBrisquet import(Ecole->Net());
    import.Importer(*flux);
    EXPECT_GT(import.RangBaseBrisquet(), 0);
    EXPECT_FALSE(app::GetListeNetBases().NetBaseAssignee(import.RangBaseBrisquet()));
    EXPECT_EQ(model::queries::TContexteBaseCourante::RangBaseCourante(), rang);
  }
}

TEST_F(ImportBrisquetPilote, WithoutDeletedRowsTheImportPassIsTheTopNode) {
  TComportement classes;
  classes.Import = [](Cardinal, const void*) { return ci::Avertissement(u"classe vue"); };
  Importateurs({{typeid(as::TXiClasse), &classes}});
  const TReponse r = Importer(Prof(false).Flux);
  ASSERT_TRUE(r.R);
  ASSERT_EQ(r.R->NombreFils(), 1) << T8(r.R);
  EXPECT_EQ(r.R->Fils()[0]->GetMessage(), u"Erreur dans TImportBrisquet.ImporterBase") << T8(r.R);
  // Warnings only: the import stands.
  EXPECT_TRUE(r.Reussi) << T8(r.R);
  EXPECT_EQ(classes.Imports, static_cast<int>(Prof(false).Base->Xi->XiClasse()->NombreArticles()));
}

TEST_F(ImportBrisquetPilote, ATableWithoutImporterIsSkippedByBothPasses) {
  // The teacher deleted marks, but no importer takes marks: their copies go
  // to nobody; the classes' importer sees every class row and no deletion.
  TComportement classes;
  Importateurs({{typeid(as::TXiClasse), &classes}});
  const auto notes = Ecole->Xi().XiNoteDEleve()->NombreArticles();
  const TReponse r = Importer(Prof().Flux);
  EXPECT_FALSE(r.R) << T8(r.R);
  EXPECT_TRUE(r.Reussi);
  EXPECT_EQ(classes.Imports, static_cast<int>(Prof().Base->Xi->XiClasse()->NombreArticles()));
  EXPECT_EQ(classes.Suppressions, 0);
  EXPECT_EQ(Ecole->Xi().XiNoteDEleve()->NombreArticles(), notes);
}

TEST_F(ImportBrisquetPilote, AQuietImportCommitsAndCountsWhatTheSchoolBaseAnnounced) {
  auto* notesEcole = Ecole->Xi().XiNoteDEleve();
  auto* devoirsEcole = Ecole->Xi().XiDevoir();
  // The first deleted mark takes the second with it, as a cascade would:
  // the second's copy is gone before its turn.
  TComportement notes;
  notes.Suppression = [&](const void*) {
    for (const Cardinal ident : Prof().NotesSupprimees)
      if (const Cardinal n = notesEcole->IdentEnNumeroEx(ident)) notesEcole->DetruireCS(n);
    return TRef<IResultat>();
  };
  // Three assignments rewritten as they are.
  TComportement devoirs;
  ReecrireTroisDevoirs(devoirs);
  Importateurs({{typeid(as::TXiNoteDEleve), &notes}, {typeid(as::TXiDevoir), &devoirs}});
  ASSERT_EQ(Prof().NotesSupprimees.size(), 2u);
  const auto notesAvant = notesEcole->NombreArticles();
  const TReponse r = Importer(Prof().Flux);
  EXPECT_FALSE(r.R) << T8(r.R);
  EXPECT_TRUE(r.Reussi);
  EXPECT_EQ(notes.Suppressions, 1);
  // Committed: the marks stay deleted.
  EXPECT_EQ(notesEcole->NombreArticles(), notesAvant - 2);
  ASSERT_TRUE(r.Infos);
  ci::TypeInfosFusionClient d, n;
  r.Infos->GetInfoFusionClient(u"TXiDevoir", d);
  r.Infos->GetInfoFusionClient(u"TXiNoteDEleve", n);
  EXPECT_EQ(d.NombreDansBaseBrisquet, static_cast<core::Integer>(Prof().Base->Xi->XiDevoir()->NombreArticles()));
  EXPECT_EQ(d.NombreArticlesModifies, 3);
  EXPECT_EQ(d.NombreArticlesCrees, 0);
  EXPECT_EQ(d.NombreArticlesSupprimes, 0);
  EXPECT_EQ(n.NombreArticlesSupprimes, 2);
  EXPECT_EQ(n.NombreDansBaseBrisquet, static_cast<core::Integer>(Prof().Base->Xi->XiNoteDEleve()->NombreArticles()));
}

TEST_F(ImportBrisquetPilote, TheChecksAfterThePassesDropAnUnlinkedAssignmentAndRemakeTheOwnersTotals) {
  auto& X = Ecole->Xi();
  const Cardinal proprietaire = Prof(false).Proprietaire;
  ASSERT_NE(proprietaire, 0u);
  // The grades series, as the program installs it.
  business::people::InstallerTestsDesDevoirs();
  struct TSansSeries {
    ~TSansSeries() { business::assessment::InstallerTestsDevoirs({}); }
  } sansSeries;
  // The school as the checks leave it, and the owner's totals there.
  business::assessment::VerifierDevoirs(true);
  business::assessment::RecalculerTotauxProfMetaMatiere(proprietaire);
  auto* totaux = X.XiRelationProfMetaMatiere();
  const auto lignes = totaux->NumerosArticlesDeProfesseurNumero(proprietaire);
  ASSERT_FALSE(lignes.empty());
  const Cardinal ligne = lignes.front();
  const as::TypeRelationProfMetaMatiere juste = totaux->Get(ligne);
  // Then stale totals, and another teacher's assignment left without links.
  as::TypeRelationProfMetaMatiere faux = juste;
  faux.Moyennes += 100000;
  faux.Coefficients += 256;
  totaux->ModifierCS(ligne, faux);
  Cardinal orphelin = 0;
  for (const Cardinal n : X.XiDevoir()->NumerosArticles())
    if (X.XiService()->Get(X.XiDevoir()->Get(n).NumeroService).NumeroProfesseur != proprietaire &&
        !X.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(n).empty()) {
      orphelin = n;
      break;
    }
  ASSERT_NE(orphelin, 0u);
  const Cardinal identOrphelin = X.XiDevoir()->Get(orphelin).Ident;
  for (const Cardinal n : X.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(orphelin))
    X.XiRelationDevoirService()->DetruireCS(n);
  Importateurs({});
  const TReponse r = Importer(Prof(false).Flux);
  EXPECT_TRUE(r.Reussi) << T8(r.R);
  EXPECT_EQ(X.XiDevoir()->IdentEnNumero(identOrphelin), 0u);
  const as::TypeRelationProfMetaMatiere apres = totaux->Get(ligne);
  EXPECT_EQ(apres.Moyennes, juste.Moyennes);
  EXPECT_EQ(apres.EcartsSup, juste.EcartsSup);
  EXPECT_EQ(apres.EcartsInf, juste.EcartsInf);
  EXPECT_EQ(apres.Coefficients, juste.Coefficients);
}

TEST_F(ImportBrisquetPilote, TheSecondTableInTroubleLiesUnderTheFirst) {
  TComportement classes, eleves;
  classes.Import = [&](Cardinal, const void*) { return classes.Imports == 1 ? Erreur(u"classe") : TRef<IResultat>(); };
  eleves.Import = [&](Cardinal, const void*) { return eleves.Imports == 1 ? Erreur(u"élève") : TRef<IResultat>(); };
  Importateurs({{typeid(as::TXiClasse), &classes}, {typeid(as::TXiEleve), &eleves}});
  const TReponse r = Importer(Prof(false).Flux);
  ASSERT_TRUE(r.R);
  EXPECT_FALSE(r.Reussi);
  // Importer > ImporterBase > the first table's node, which holds its
  // first row's node and then the second table's node.
  ASSERT_EQ(r.R->NombreFils(), 1) << T8(r.R);
  const auto passe = r.R->Fils()[0];
  EXPECT_EQ(passe->GetMessage(), u"Erreur dans TImportBrisquet.ImporterBase");
  ASSERT_EQ(passe->NombreFils(), 1) << T8(r.R);
  const auto premiere = passe->Fils()[0];
  ASSERT_EQ(premiere->NombreFils(), 2) << T8(r.R);
  EXPECT_EQ(premiere->Fils()[0]->GetMessage().rfind(u"Erreur sur l'article ", 0), 0u) << T8(r.R);
  const std::set<String> tables{premiere->GetMessage(), premiere->Fils()[1]->GetMessage()};
  EXPECT_EQ(tables, (std::set<String>{u"Erreur sur la table " + NomDonnee(typeid(as::TXiClasse)),
                                      u"Erreur sur la table " + NomDonnee(typeid(as::TXiEleve))}))
      << T8(r.R);
}

TEST_F(ImportBrisquetPilote, AWarningBeforeAnErrorNoLongerPassesForSuccess) {
  TComportement classes;
  classes.Import = [&](Cardinal, const void*) {
    if (classes.Imports == 1) {
      RenommerPremiereClasse(u"Renommée par l'import");
      return ci::Avertissement(u"d'abord un avertissement");
    }
    return classes.Imports == 2 ? Erreur(u"puis une erreur") : TRef<IResultat>();
  };
  Importateurs({{typeid(as::TXiClasse), &classes}});
  const auto avant = Empreinte();
  const TReponse r = Importer(Prof(false).Flux);
  ASSERT_TRUE(r.R);
  // The top node is a warning, as the first problem of each level was...
  EXPECT_FALSE(r.R->GetEstUneErreur()) << T8(r.R);
  EXPECT_TRUE(ci::ContientErreur(r.R));
  // ...but the error under it fails the import and drops its writes.
  EXPECT_FALSE(r.Reussi);
  EXPECT_EQ(Empreinte(), avant);
}

TEST_F(ImportBrisquetPilote, OnlyTheOwnerTeacherOrAnAdministratorMayImport) {
  const Cardinal proprietaire = Prof().Proprietaire;  // the same number in the twin school
  const auto professeurs = Ecole->Xi().GetTable<model::shared::TXiProfesseur>()->NumerosArticles();
  ASSERT_GE(professeurs.size(), 2u);
  const Cardinal autre = professeurs.front() == proprietaire ? professeurs[1] : professeurs.front();
  const struct Cas {
    const char* Nom;
    ci::TAppelantImport Appelant;
    bool Accepte;
  } cas[] = {
      {"un autre professeur", {autre, false}, false},
      {"un personnel sans droit d'administration", {0, false}, false},
      {"le propriétaire", {proprietaire, false}, true},
      {"un administrateur", {0, true}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TComportement classes;
    classes.Import = [&](Cardinal, const void*) {
      if (classes.Imports == 1) RenommerPremiereClasse(platform::U16(c.Nom));
      return TRef<IResultat>();
    };
    Importateurs({{typeid(as::TXiClasse), &classes}});
    ci::RoutineAppelantImport() = [&c] { return c.Appelant; };
    const auto avant = Empreinte();
    const TReponse r = Importer(Prof().Flux);
    EXPECT_EQ(r.Reussi, c.Accepte) << T8(r.R);
    if (c.Accepte) {
      EXPECT_GT(classes.Imports, 0);
      continue;
    }
    ASSERT_TRUE(r.R);
    ASSERT_EQ(r.R->NombreFils(), 1) << T8(r.R);
    EXPECT_EQ(r.R->Fils()[0]->GetMessage(), ci::kMessageImportRefuse);
    EXPECT_EQ(classes.Imports, 0);
    EXPECT_EQ(Empreinte(), avant);
  }
}

// The importers of the program.
TEST_F(ImportBrisquetPilote, TheProgramsImportersPairTheClassesWithoutRenamingOrCreatingAny) {
  // Classes are matched only: the one the teacher renamed is paired by its
  // Ident, the one he created finds no partner; the school keeps its names.
  const auto& prof = Prof(false);
  const auto avant = Empreinte();
  const TReponse r = Importer(prof.Flux);
  EXPECT_TRUE(r.Reussi) << T8(r.R);
  ASSERT_TRUE(r.Infos) << T8(r.R);
  ci::TypeInfosFusionClient c;
  r.Infos->GetInfoFusionClient(u"TXiClasse", c);
  EXPECT_EQ(c.NombreDansBaseBrisquet, static_cast<core::Integer>(prof.Base->Xi->XiClasse()->NombreArticles()));
  EXPECT_EQ(c.NombreArticlesCrees, 0);
  EXPECT_EQ(c.NombreArticlesModifies, 0);
  EXPECT_EQ(Empreinte().second, avant.second);
}

TEST_F(ImportBrisquetPilote, ChangesOfTwoTablesInTurnAreEachCounted) {
  // Each of the first three assignments rewritten, the first class renamed after it.
  TComportement devoirs;
  ReecrireTroisDevoirs(devoirs, [&] { RenommerPremiereClasse(u"Classe " + platform::U16(std::to_string(devoirs.Imports))); });
  Importateurs({{typeid(as::TXiDevoir), &devoirs}});
  const TReponse r = Importer(Prof(false).Flux);
  EXPECT_FALSE(r.R) << T8(r.R);
  ASSERT_TRUE(r.Infos);
  ci::TypeInfosFusionClient d, c;
  r.Infos->GetInfoFusionClient(u"TXiDevoir", d);
  r.Infos->GetInfoFusionClient(Ecole->Xi().XiClasse()->ClassName(), c);
  EXPECT_EQ(d.NombreArticlesModifies, 3);
  EXPECT_EQ(c.NombreArticlesModifies, 3);
  EXPECT_EQ(d.NombreArticlesCrees + d.NombreArticlesSupprimes + c.NombreArticlesCrees + c.NombreArticlesSupprimes, 0);
}

// What the probe below saw; it outlives the importer, which the import frees.
struct TReleveProprietaire {
  bool Silence = false;
  int Lignes = 0;
  Cardinal Avant = 0, Homonyme = 0, Apres = 0, LigneSuivante = 0;
};

// At its first row, the teacher table's importer looks the owner up, then
// renames the owner's school record and gives his name to another teacher
// of the school (the school's notifications silenced meanwhile when
// Silence), then looks him up again, in the same row and in the next.
class TImportSondeProprietaire : public ci::TImportBrisquetTable {
 public:
  TImportSondeProprietaire(objectdb::TXiClientServeur_& ADest, compare::TComparateurBasesVLQ& AComparateurs,
                           TReleveProprietaire& AReleve)
      : ci::TImportBrisquetTable(ADest, AComparateurs), R(AReleve) {}
  String NomImporteur() const override { return u"TImportSondeProprietaire"; }
  TRef<IResultat> ImportDepuisBrisquet(objectdb::TNetBase& ASource, Cardinal, const void*,
                                       compare::TTranslateurCle&) override {
    if (++R.Lignes == 2) R.LigneSuivante = ci::proprietaire::Proprietaire(ASource);
    if (R.Lignes > 1) return {};
    R.Avant = ci::proprietaire::Proprietaire(ASource);
    objectdb::TPublisher& publisher = BaseDest().Publisher();
    if (R.Silence) publisher.ActivationEvenement({objectdb::cFamilleXiCS}, false);
    const auto service = BaseDest().ListeProxies()->Service<model::contracts::IServiceProfesseur>();
    model::shared::TypeProfesseur p = *BaseDest().XiProfesseur()->Lire(R.Avant);
    const String nom = p.Nom.TexteSansControle(), prenom = p.Prenom.TexteSansControle();
    p.Nom = model::shared::TypeChaineCourte30(u"Nom d'avant");
    service->ModifierSurModele(R.Avant, ci::Contrat<model::contracts::TypeProfesseur>(p), false);
    for (const Cardinal n : BaseDest().XiProfesseur()->NumerosArticles())
      if (n != R.Avant) {
        R.Homonyme = n;
        break;
      }
    model::shared::TypeProfesseur h = *BaseDest().XiProfesseur()->Lire(R.Homonyme);
    h.Nom = model::shared::TypeChaineCourte30(nom);
    h.Prenom = model::shared::TypeChaineCourte16(prenom);
    service->ModifierSurModele(R.Homonyme, ci::Contrat<model::contracts::TypeProfesseur>(h), false);
    if (R.Silence) publisher.ActivationEvenement({objectdb::cFamilleXiCS}, true);
    R.Apres = ci::proprietaire::Proprietaire(ASource);
    return {};
  }

 private:
  TReleveProprietaire& R;
};

class ImportBrisquetPiloteProprietaire : public ImportBrisquetPilote {
 protected:
  // The teacher base imported with the probe as the only importer.
  TReponse ImporterAvecSonde(TReleveProprietaire& AReleve) {
    ci::FabriqueImportateurs() = [&AReleve](compare::TComparateurBasesVLQ& C) {
      ci::TImportateurs r;
      r[typeid(model::shared::TXiProfesseur)] =
          std::make_unique<TImportSondeProprietaire>(*C.BaseXiVlqDest().XiProfesseur(), C, AReleve);
      return r;
    };
    return Importer(Prof(false).Flux);
  }
};

TEST_F(ImportBrisquetPiloteProprietaire, TheOwnerIsLookedUpAgainOnceTheSchoolsTeachersChange) {
  TReleveProprietaire releve;
  const TReponse r = ImporterAvecSonde(releve);
  EXPECT_FALSE(ci::ContientErreur(r.R)) << T8(r.R);
  ASSERT_GT(releve.Lignes, 1);
  // Found by name first, so the namesake is the owner now.
  EXPECT_EQ(releve.Avant, Prof(false).Proprietaire);
  EXPECT_NE(releve.Homonyme, 0u);
  EXPECT_NE(releve.Homonyme, releve.Avant);
  EXPECT_EQ(releve.Apres, releve.Homonyme);
  EXPECT_EQ(releve.LigneSuivante, releve.Homonyme);
}

TEST_F(ImportBrisquetPiloteProprietaire, ARowOfTheTeachersImporterMakesTheOwnerLookedUpAgainEvenUnannounced) {
  TReleveProprietaire releve;
  releve.Silence = true;
  const TReponse r = ImporterAvecSonde(releve);
  EXPECT_FALSE(ci::ContientErreur(r.R)) << T8(r.R);
  ASSERT_GT(releve.Lignes, 1);
  EXPECT_EQ(releve.Avant, Prof(false).Proprietaire);
  EXPECT_NE(releve.Homonyme, releve.Avant);
  // Unannounced, the change is seen from the next row on.
  EXPECT_EQ(releve.Apres, releve.Avant);
  EXPECT_EQ(releve.LigneSuivante, releve.Homonyme);
}

// What a teacher wrote on the school's courses: a lesson of a week of a
// course with its homework, and the owner made a resource of that course.
struct TLeconsProf {
  std::vector<uint8_t> Flux;
  // In the teacher base: each lesson's course, in the order asked.
  std::vector<Cardinal> Cours;
  Cardinal Proprietaire = 0;
};
String TitreLecon(size_t I) { return u"Le\u00E7on hors ligne " + platform::U16(std::to_string(I + 1)); }
String LibelleExercice(size_t I) { return u"Exercice hors ligne " + platform::U16(std::to_string(I + 1)); }
// AEnPlus changes the teacher base after that, before it is written.
TLeconsProf FaireLecons(size_t ALecons, const std::function<void(model::queries::TBaseXiVlq&)>& AEnPlus = {}) {
  TLeconsProf r;
  auto prof = basefiles::essai::FaireBaseBrisquet(FluxEcole(), 0);
  auto& B = *prof.Base->Xi;
  r.Proprietaire = prof.Proprietaire;
  auto* cours = B.GetTable<as::TXiCours>();
  auto* liens = B.GetTable<as::TXiRelationCoursRessource>();
  auto* cahiers = B.GetTable<sl::TXiCahierDeTexte>();
  for (const Cardinal c : cours->NumerosArticles()) {
    if (r.Cours.size() == ALecons) break;
    bool ressource = false;
    for (const Cardinal l : liens->NumerosArticles())
      ressource |= liens->Get(l).NumeroCours == c && liens->Get(l).NumeroProfesseur == r.Proprietaire;
    core::TypeDomaine semaine;
    for (core::Integer w = 1; w <= 52 && semaine.EstVide(); ++w) {
      core::TypeDomaine d;
      d.Inclure(w);
      if (cours->Get(c).DomaineCours.Contient(w) && cahiers->NumeroArticleDuCoursDansLeDomaine(c, d) == 0) semaine = d;
    }
    if (ressource || semaine.EstVide()) continue;
    const size_t i = r.Cours.size();
    r.Cours.push_back(c);
    const Cardinal entree = objectdb::CreerLigneNeuve(*cahiers, [&](sl::TypeCahierDeTexte& e) {
      e.Titre = TitreLecon(i);
      e.NumeroCours = c;
      e.Domaine = semaine;
    });
    objectdb::CreerLigneNeuve(*B.GetTable<sl::TXiTravailAFaire>(), [&](sl::TypeTravailAFaire& t) {
      t.Libelle = LibelleExercice(i);
      t.Date = 46300;
      t.NumeroCahierDeTexte = entree;
    });
    objectdb::CreerLigneNeuve(*liens, [&](as::TypeRelationCoursRessource& l) {
      l.NumeroCours = c;
      l.NumeroProfesseur = r.Proprietaire;
    });
  }
  EXPECT_EQ(r.Cours.size(), ALecons) << "the demo school has too few courses";
  if (AEnPlus) AEnPlus(B);
  auto copie = prof.Base->Net->CreateCopie();
  auto sortie = basefiles::essai::fe::Formateur();
  EXPECT_FALSE(copie->EcrireBase(sortie.get()));
  r.Flux = basefiles::essai::fe::Octets(*sortie);
  for (Cardinal& c : r.Cours) c = cours->NumeroEnIdent(c);
  r.Proprietaire = B.XiProfesseur()->NumeroEnIdent(r.Proprietaire);
  return r;
}

// Every message of a result tree.
void Messages(const TRef<IResultat>& R, std::vector<String>& AMessages) {
  if (!R) return;
  AMessages.push_back(R->GetMessage());
  for (const auto& f : R->Fils()) Messages(f, AMessages);
}
bool UnMessageCommencePar(const TRef<IResultat>& R, const String& ADebut) {
  std::vector<String> m;
  Messages(R, m);
  return std::any_of(m.begin(), m.end(), [&](const String& x) { return x.rfind(ADebut, 0) == 0; });
}

class ImportBrisquetPiloteCours : public ImportBrisquetPilote {
 protected:
  ImportBrisquetPiloteCours() { ci::FabriqueImportateurs() = &ci::CreerImportateursParDefaut; }

  // The school's lesson of that title, 0 when none.
  Cardinal Lecon(const String& ATitre) const {
    auto* cahiers = Ecole->Xi().GetTable<sl::TXiCahierDeTexte>();
    for (const Cardinal n : cahiers->NumerosArticles())
      if (cahiers->Get(n).Titre == ATitre) return n;
    return 0;
  }
  Cardinal Exercice(const String& ALibelle) const {
    auto* travaux = Ecole->Xi().GetTable<sl::TXiTravailAFaire>();
    for (const Cardinal n : travaux->NumerosArticles())
      if (travaux->Get(n).Libelle == ALibelle) return n;
    return 0;
  }
  bool EstRessource(Cardinal ACoursIdent, Cardinal AProfesseurIdent) const {
    auto& X = Ecole->Xi();
    auto* liens = X.GetTable<as::TXiRelationCoursRessource>();
    const Cardinal c = X.GetTable<as::TXiCours>()->IdentEnNumero(ACoursIdent);
    const Cardinal p = X.XiProfesseur()->IdentEnNumero(AProfesseurIdent);
    for (const Cardinal l : liens->NumerosArticles())
      if (liens->Get(l).NumeroCours == c && liens->Get(l).NumeroProfesseur == p) return true;
    return false;
  }
};

TEST_F(ImportBrisquetPiloteCours, ATeacherBaseWithCourseLinksImportsThemOnTheSchoolsCourses) {
  const TLeconsProf prof = FaireLecons(2);
  ASSERT_EQ(prof.Cours.size(), 2u);
  auto* coursEcole = Ecole->Xi().GetTable<as::TXiCours>();
  const Cardinal coursAvant = coursEcole->NombreArticles();
  const TReponse r = Importer(prof.Flux);
  EXPECT_TRUE(r.Reussi) << T8(r.R);
  EXPECT_FALSE(ci::ContientErreur(r.R)) << T8(r.R);
  for (size_t i = 0; i < prof.Cours.size(); ++i) {
    SCOPED_TRACE(i);
    const Cardinal lecon = Lecon(TitreLecon(i));
    ASSERT_NE(lecon, 0u) << T8(r.R);
    const auto& entree = Ecole->Xi().GetTable<sl::TXiCahierDeTexte>()->Get(lecon);
    EXPECT_EQ(coursEcole->NumeroEnIdent(entree.NumeroCours), prof.Cours[i]);
    const Cardinal exercice = Exercice(LibelleExercice(i));
    ASSERT_NE(exercice, 0u);
    EXPECT_EQ(Ecole->Xi().GetTable<sl::TXiTravailAFaire>()->Get(exercice).NumeroCahierDeTexte, lecon);
    EXPECT_TRUE(EstRessource(prof.Cours[i], prof.Proprietaire));
  }
  // The courses themselves are the school's: only paired.
  EXPECT_EQ(coursEcole->NombreArticles(), coursAvant);
  ASSERT_TRUE(r.Infos);
  ci::TypeInfosFusionClient c, e;
  r.Infos->GetInfoFusionClient(coursEcole->ClassName(), c);
  r.Infos->GetInfoFusionClient(Ecole->Xi().GetTable<sl::TXiCahierDeTexte>()->ClassName(), e);
  EXPECT_EQ(c.NombreArticlesCrees + c.NombreArticlesModifies + c.NombreArticlesSupprimes, 0);
  EXPECT_EQ(e.NombreArticlesCrees, 2);
}

TEST_F(ImportBrisquetPiloteCours, LessonsOfCoursesTheSchoolNoLongerHasAreLeftOutRowByRowAndTheRestImports) {
  const TLeconsProf prof = FaireLecons(3);
  ASSERT_EQ(prof.Cours.size(), 3u);
  // Since the teacher base was made, the school moved the second course and
  // gave the third's place to another subject.
  auto& X = Ecole->Xi();
  auto* cours = X.GetTable<as::TXiCours>();
  const Cardinal deplace = cours->IdentEnNumero(prof.Cours[1]), remplace = cours->IdentEnNumero(prof.Cours[2]);
  as::TypeCours c = cours->Get(deplace);
  c.Place += 1000;
  ASSERT_TRUE(cours->ModifierArticle(deplace, c));
  c = cours->Get(remplace);
  for (const Cardinal m : X.GetTable<model::shared::TXiMatiere>()->NumerosArticles())
    if (m != c.NumeroMatiere) {
      c.NumeroMatiere = m;
      break;
    }
  ASSERT_TRUE(cours->ModifierArticle(remplace, c));
  const TReponse r = Importer(prof.Flux);
  // Warnings only: the import stands.
  EXPECT_TRUE(r.Reussi) << T8(r.R);
  EXPECT_FALSE(ci::ContientErreur(r.R)) << T8(r.R);
  EXPECT_NE(Lecon(TitreLecon(0)), 0u) << T8(r.R);
  EXPECT_NE(Exercice(LibelleExercice(0)), 0u);
  EXPECT_TRUE(EstRessource(prof.Cours[0], prof.Proprietaire));
  for (size_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Lecon(TitreLecon(i)), 0u);
    EXPECT_EQ(Exercice(LibelleExercice(i)), 0u);
    EXPECT_FALSE(EstRessource(prof.Cours[i], prof.Proprietaire));
    EXPECT_TRUE(UnMessageCommencePar(
        r.R,
        u"Cahier de textes non import\u00E9, son cours n'a pas \u00E9t\u00E9 trouv\u00E9 dans Velmare : [Titre = " +
            TitreLecon(i) + u", "))
        << T8(r.R);
    EXPECT_TRUE(UnMessageCommencePar(r.R,
                                     u"Travail \u00E0 faire non import\u00E9, son cahier de textes n'a pas "
                                     u"\u00E9t\u00E9 import\u00E9 : [Libelle = " +
                                         LibelleExercice(i) + u", "))
        << T8(r.R);
  }
}

TEST_F(ImportBrisquetPiloteCours, ALessonOnACourseTheTeacherBaseLacksIsRefusedAndTheSchoolKeepsEverything) {
  // One more lesson, with no course.
  const TLeconsProf prof = FaireLecons(1, [](model::queries::TBaseXiVlq& B) {
    objectdb::CreerLigneNeuve(*B.GetTable<sl::TXiCahierDeTexte>(), [](sl::TypeCahierDeTexte& e) {
      e.Titre = u"Le\u00E7on sans cours";
      e.NumeroCours = 0;
    });
  });
  ASSERT_EQ(prof.Cours.size(), 1u);
  const auto avant = Empreinte();
  const TReponse r = Importer(prof.Flux);
  EXPECT_FALSE(r.Reussi) << T8(r.R);
  EXPECT_TRUE(UnMessageCommencePar(r.R,
                                   u"Cahier de textes refus\u00E9, son cours n'est pas dans la base brisquet : "
                                   u"[Titre = Le\u00E7on sans cours, NumeroCours dans brisquet = 0]"))
      << T8(r.R);
  EXPECT_EQ(Empreinte(), avant);
  EXPECT_EQ(Lecon(TitreLecon(0)), 0u);
}

}  // namespace
}  // namespace tests::comparaison::importbrisquetpilote_test
