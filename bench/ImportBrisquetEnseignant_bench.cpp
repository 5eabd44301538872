// One teacher's base imported into his school (a demo school of 240
// students, so that a teacher holds six graded services; 60 give two): six
// of his services (30 students graded in each), twenty assignments changed
// in each, every one with a link to its service and a grade for each student
// graded in the service (up to 30: 3 600 grades at most), against the same
// assignments, links and grades created directly through the school's data
// services. His base holds his own marks only.
// Each iteration runs inside a transaction rolled back afterwards, so that
// every one starts from the same school.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "bench/ImportBrisquetBanc.h"
#include "basefiles/EssaiBaseBrisquet_test.h"
#include "business/people/CadreObjetsVlq.h"
#include "compare/import/ServiceImportBrisquet.h"
#include "compare/import/ImportBrisquet.h"
#include "compare/import/InstanciateurBaseBrisquet.h"
#include "app/ListeNetBases.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/VlqImplNetBaseBrisquet.h"
#include "core/FormateurBinaire.h"
#include "core/FluxSerialisable.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

namespace as = model::assessment;
namespace ci = compare::import;
using core::Cardinal;

std::unique_ptr<demobase::TBaseDemo> Generer() {
  demobase::TOptionsDemo o;
  o.Graine = 2027;
  // Enough classes for a teacher to hold six services; 30 graded students each.
  o.NombreEleves = 240;
  o.Date = demobase::DateDepuisTexte("2026-11-20");
  o.SecretsDeTest = true;
  return demobase::GenererBaseDemo(o);
}

// One assignment to make: its row (numbers of the school), its link, its grades.
struct TDevoirAFaire {
  as::TypeDevoir Devoir;
  as::TypeRelationDevoirService Lien;
  std::vector<std::pair<Cardinal, as::TypeNote>> Notes;  // student, grade
};

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Ecole = Generer();
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
  std::vector<TDevoirAFaire> Devoirs;
  std::vector<uint8_t> FluxProf;
  size_t NombreServices = 0, NombreNotes = 0;

  TJeu() {
    ci::InstallerServiceImportBrisquet();
    auto& ecole = Ecole->Xi();
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&ecole, &Ecole->Net());
    ecole.SetListeProxies(Services.get());
    model::queries::TContexteBaseCourante::Recenser(ecole);
    business::people::AffecterRangBaseCourante(ecole.RangBase());
    ci::RoutineAppelantImport() = [] { return ci::TAppelantImport{0, true}; };
    Preparer();
  }

  // A graded assignment of each service: its link's periods and its students.
  void Preparer() {
    auto& ecole = Ecole->Xi();
    auto* liens = ecole.GetTable<as::TXiRelationDevoirService>();
    auto* notes = ecole.XiNoteDEleve();
    std::map<Cardinal, std::vector<Cardinal>> elevesDuDevoir;
    for (const Cardinal n : notes->NumerosArticles()) elevesDuDevoir[notes->Get(n).NumeroDevoir].push_back(n);
    // Per teacher, his services with a graded, linked assignment.
    std::map<Cardinal, std::map<Cardinal, std::pair<as::TypeRelationDevoirService, std::vector<Cardinal>>>> parProf;
    for (const Cardinal l : liens->NumerosArticles()) {
      const as::TypeRelationDevoirService lien = liens->Get(l);
      const auto it = elevesDuDevoir.find(lien.NumeroDevoir);
      if (it == elevesDuDevoir.end()) continue;
      const Cardinal prof = ecole.XiService()->Get(lien.NumeroService).NumeroProfesseur;
      auto& s = parProf[prof][lien.NumeroService];
      if (s.second.size() < it->second.size()) s = {lien, it->second};
    }
    const auto plus = std::max_element(parProf.begin(), parProf.end(),
                                       [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    if (plus == parProf.end()) return;
    const Cardinal proprietaire = plus->first;
    auto prof = basefiles::essai::FaireBaseBrisquet(FluxEcoleDe(*Ecole), 0);
    auto& xi = *prof.Base->Xi;
    xi.ParametresPropriete()->SetProfesseurProprietaire(
        xi.GetTable<model::shared::TXiProfesseur>()->NumeroEnIdent(proprietaire));
    // The teacher hands back his own marks only: the others' (the bulk of a
    // school's rows) are not in his base.
    auto* notesProf = xi.XiNoteDEleve();
    for (const Cardinal n : notesProf->NumerosArticles()) {
      const Cardinal service = xi.XiDevoir()->Get(notesProf->Get(n).NumeroDevoir).NumeroService;
      if (xi.XiService()->Get(service).NumeroProfesseur != proprietaire) notesProf->DetruireArticle(n);
    }
    for (const auto& [service, modele] : plus->second) {
      if (NombreServices == 6) break;
      ++NombreServices;
      for (int k = 0; k < 20; ++k) AjouterDevoir(xi, service, modele.first, modele.second, k);
    }
    auto copie = prof.Base->Net->CreateCopie();
    auto sortie = basefiles::essai::fe::Formateur();
    core::IgnorerResultat(copie->EcrireBase(sortie.get()), u"a whole write's warnings");
    FluxProf = basefiles::essai::fe::Octets(*sortie);
  }

  static std::vector<uint8_t> FluxEcoleDe(demobase::TBaseDemo& ABase) {
    auto f = basefiles::essai::fe::Formateur();
    core::IgnorerResultat(ABase.Net().EcrireBase(f.get()), u"a whole write's warnings");
    return basefiles::essai::fe::Octets(*f);
  }

  // A new assignment of the teacher base, changed there, with its link and grades.
  void AjouterDevoir(model::queries::TBaseXiVlq& AProf, Cardinal AService, const as::TypeRelationDevoirService& AModele,
                     const std::vector<Cardinal>& ANotesModele, int AK) {
    TDevoirAFaire d;
    d.Devoir = AProf.XiDevoir()->Get(AModele.NumeroDevoir);
    d.Devoir.NumeroService = AService;
    d.Devoir.DateDevoir += AK;
    // Assignments are matched by their creation time: each new one has its own.
    d.Devoir.DateCreation += (AK + 1) / 86400.0;
    d.Devoir.ModificationClient = true;
    auto* devoirs = AProf.XiDevoir();
    d.Devoir.Ident = devoirs->CompteurIdent() + 1;
    devoirs->SetCompteurIdent(d.Devoir.Ident);
    const Cardinal devoir = devoirs->CreerArticle(d.Devoir);
    d.Lien = AModele;
    auto* liens = AProf.GetTable<as::TXiRelationDevoirService>();
    d.Lien.Ident = liens->CompteurIdent() + 1;
    liens->SetCompteurIdent(d.Lien.Ident);
    d.Lien.NumeroDevoir = devoir;
    liens->CreerArticle(d.Lien);
    auto* notes = AProf.XiNoteDEleve();
    for (size_t i = 0; i < ANotesModele.size() && i < 30; ++i) {
      as::TypeNoteDEleve note = notes->Get(ANotesModele[i]);
      note.Ident = notes->CompteurIdent() + 1;
      notes->SetCompteurIdent(note.Ident);
      note.NumeroDevoir = devoir;
      note.Note = static_cast<as::TypeNote>(5 + (AK + i) % 15);
      notes->CreerArticle(note);
      d.Notes.emplace_back(note.NumeroEleve, note.Note);
      ++NombreNotes;
    }
    Devoirs.push_back(std::move(d));
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

// The body in a transaction of the school, rolled back.
template <class F>
void SansTrace(F&& ACorps) {
  auto t = Jeu().Ecole->Xi().CreerTransaction(false);
  ACorps();
  if (t) t->Rollback();
}

// The teacher base's stream imported once through the import service, in a
// transaction of the school rolled back afterwards; AApres reads the
// counters before the rollback.
template <class S, class F>
void ImporterFluxProf(TJeu& AJeu, S& AService, benchmark::State& AEtat, F&& AApres) {
  SansTrace([&] {
    auto flux = core::Creer<core::TFluxSerialisable>();
    flux->Write(AJeu.FluxProf.data(), static_cast<core::Integer>(AJeu.FluxProf.size()));
    bool reussi = false;
    core::TPossede<model::contracts::TVlqInfosFusionClient> infos;
    const auto r = AService->Importer(flux.get(), reussi, infos);
    benchmark::DoNotOptimize(r);
    AApres(infos);
    AEtat.counters["reussi"] = reussi;
  });
}

void BM_ImportBaseEnseignant(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  const auto service = model::contracts::GetServiceImportBrisquet(*j.Services);
  for (auto _ : AEtat)
    ImporterFluxProf(j, service, AEtat, [&](auto& AInfos) {
      model::contracts::TypeInfosFusionClient notes;
      if (AInfos) AInfos->GetInfoFusionClient(u"TXiNoteDEleve", notes);
      AEtat.counters["notes_creees"] = notes.NombreArticlesCrees;
    });
  AEtat.counters["services"] = static_cast<double>(j.NombreServices);
  AEtat.counters["notes"] = static_cast<double>(j.NombreNotes);
}
BENCHMARK(BM_ImportBaseEnseignant)->Unit(benchmark::kMillisecond);

void BM_CreationDirecteParLesServices(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  auto devoirs = model::contracts::GetServiceDevoir(*j.Services);
  auto liens = model::contracts::GetServiceRelationDevoirService(*j.Services);
  auto notes = model::contracts::GetServiceNoteDEleve(*j.Services);
  for (auto _ : AEtat) {
    SansTrace([&] {
      size_t faites = 0;
      for (const TDevoirAFaire& d : j.Devoirs) {
        Cardinal devoir = 0, lien = 0;
        const as::TypeDevoir& v = d.Devoir;
        const auto r = devoirs->CreerSimple(v.NumeroService, v.DateDevoir, v.Coefficient, v.Verrouille, v.Facultatif,
                                            v.Bonus, v.Commentaire, v.Bareme, v.RamenerSur20, v.DatePublication, devoir);
        if ((r && r->GetEstUneErreur()) || !devoir) continue;
        core::IgnorerResultat(liens->AffecterDevoirAuService(devoir, d.Lien.NumeroService, d.Lien.NumeroPeriodeNotationPrincipale,
                                                             d.Lien.NumeroPeriodeNotationSecondaire, lien),
                              u"counted by the grades");
        for (const auto& [eleve, note] : d.Notes) {
          Cardinal n = 0;
          const auto rn = notes->Creer(note, eleve, devoir, false, n);
          if (!(rn && rn->GetEstUneErreur()) && n) ++faites;
        }
      }
      AEtat.counters["notes_creees"] = static_cast<double>(faites);
    });
  }
}
BENCHMARK(BM_CreationDirecteParLesServices)->Unit(benchmark::kMillisecond);

// The floor the format sets: the teacher base made in a free rank, read
// from the same stream by the same reader as the import's, then closed and
// freed, with no pairing and no write.
void BM_LectureSeuleBaseEnseignant(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  app::TListeNetBases& liste = app::GetListeNetBases();
  for (auto _ : AEtat) {
    core::Integer rang = liste.RangLibre();
    while (rang == 0 || rang == static_cast<core::Integer>(j.Ecole->Xi().RangBase()) || liste.NetBaseAssignee(rang))
      ++rang;
    const auto instanciateur = core::CreerRef<ci::TInstanciateurClientServeurBaseBrisquet>();
    auto* src = dynamic_cast<basefiles::TNetBaseClientServeurVLQ*>(liste.GetNetBase(rang, instanciateur.Get()));
    src->SetDelegueImplNetBaseBrisquet(core::CreerRef<basefiles::TVlqImplNetBaseBrisquet>(src));
    auto flux = core::Creer<core::TFluxSerialisable>();
    flux->Write(j.FluxProf.data(), static_cast<core::Integer>(j.FluxProf.size()));
    flux->SetPosition(0);
    std::unique_ptr<core::TBinaryFormatterWithSize, core::TLibereur> formateur(
        core::Creer<core::TBinaryFormatterWithSize>(core::TEncodage::Utf8, true, flux.get(), false));
    const auto r = src->LireBaseDepuisStream(formateur.get());
    AEtat.counters["lue"] = !(r && r->GetEstUneErreur());
    AEtat.counters["devoirs"] = static_cast<double>(src->GetBaseXi()->GetTable<as::TXiDevoir>()->NombreArticles());
    src->FermerBase();
    liste.FreeNetBase(rang);
  }
}
BENCHMARK(BM_LectureSeuleBaseEnseignant)->Unit(benchmark::kMillisecond);

// An importer that takes each row and does nothing with it.
class TImportateurLibre : public ci::TImportBrisquetTable {
 public:
  using TImportBrisquetTable::TImportBrisquetTable;
  core::String NomImporteur() const override { return u"TImportateurLibre"; }
};

// The whole import with importers that do nothing: the read, the teacher
// base's making and freeing, both passes walking every row of the tables
// the import pairs, the counters and the checks after, without one pairing.
void BM_ImportAvecImportateursLibres(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  const auto service = model::contracts::GetServiceImportBrisquet(*j.Services);
  const ci::TFabriqueImportateurs ordinaire = ci::FabriqueImportateurs();
  ci::FabriqueImportateurs() = [](compare::TComparateurBasesVLQ& AComparateurs) {
    ci::TImportateurs libres;
    for (auto& [classe, importateur] : ci::CreerImportateursParDefaut(AComparateurs))
      if (importateur) libres[classe] = std::make_unique<TImportateurLibre>(importateur->GetXiDest(), AComparateurs);
    return libres;
  };
  for (auto _ : AEtat) ImporterFluxProf(j, service, AEtat, [](auto&) {});
  ci::FabriqueImportateurs() = ordinaire;
}
BENCHMARK(BM_ImportAvecImportateursLibres)->Unit(benchmark::kMillisecond);

}  // namespace

// The school and the teacher base are made before any measure.
int main(int argc, char** argv) {
  return bench::importbrisquet::LancerApresPreparation(argc, argv, [] { Jeu(); });
}
