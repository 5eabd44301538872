// The import driver and its data service on a copy of the demo school and a
// teacher base made from the same school: the read, the two passes with
// their order, nesting and counters, the checks after them, the transaction
// kept or dropped by the whole report, and who may import. Most cases replace the importers by
// small ones that report or write what the case needs; one runs the
// importers of the reference and structure tables.
#include <gtest/gtest.h>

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

// The importers of the program. Disabled: no importer pairs the teacher
// base's courses yet, so the course-resource links fail and the import is
// rolled back.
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

}  // namespace
}  // namespace tests::comparaison::importbrisquetpilote_test
