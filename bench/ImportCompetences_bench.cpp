// Importing the invented competence framework scaled to 7 pillars at 2
// stages (14 links, 28 elements), 400 competences and 3 000 sub-items into
// an empty product base, through the framework's local services and with the
// file's reading, against creating the same rows with CreerCS in one
// transaction. Every iteration gets a fresh empty base, made, checked and
// dropped outside the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "formats/product/NetBaseVlq.h"
#include "formats/shared/ImportCompetences.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_SousItem.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

using core::Cardinal;
using core::String;
namespace fs = std::filesystem;
namespace ms = model::shared;
namespace fsh = formats::shared;

constexpr int kPaliers = 2, kPiliers = 7, kElementsParLien = 2, kCompetences = 400, kSousItems = 3000;
constexpr int kLiens = kPaliers * kPiliers, kElements = kLiens * kElementsParLien;
const char* const kCodesPaliers[kPaliers] = {"P3", "P4"};
// The information-technology pillar's sub-items have no code in the file:
// the import draws theirs. "P8"'s are not of the official text.
const char* const kCodesPiliers[kPiliers] = {"MATH", "INFCOM", "P8", "XLANG", "XHUMA", "XCIVI", "XAUTO"};

std::string N(int A) { return std::to_string(A); }
String U(const std::string& A) { return platform::U16(A); }

// Competence k lies in element k % 28, sub-item j in competence j % 400;
// element e is the (e % 2)-th of link e / 2, link l joins pillar l / 2 to stage l % 2.
int LienDElement(int AElement) { return AElement / kElementsParLien; }
int PilierDeLien(int ALien) { return ALien / kPaliers; }
int PalierDeLien(int ALien) { return ALien % kPaliers; }
bool SansCode(int ASousItem) { return kCodesPiliers[PilierDeLien(LienDElement(ASousItem % kCompetences % kElements))] == std::string("INFCOM"); }

std::string Fichier() {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- INVENTED, scaled for a benchmark. -->\n<Referentiel><Paliers>";
  for (int s = 0; s < kPaliers; ++s)
    x += "<Palier IDPalier=\"" + std::string(kCodesPaliers[s]) + "\" Libelle=\"Palier inventé " + N(s) + "\" Ordre=\"" +
         N(s + 3) + "\" EquivalenceCadreEuropeen=\"A" + N(s + 1) + "\"/>";
  x += "</Paliers><Piliers>";
  for (int p = 0; p < kPiliers; ++p) {
    x += "<PilierDeCompetence Code=\"" + std::string(kCodesPiliers[p]) + "\" Libelle=\"Pilier inventé " + N(p) +
         "\" LibelleCourt=\"Pi" + N(p) + "\" Ordre=\"" + N(p + 1) + "\">";
    for (int l = p * kPaliers; l < (p + 1) * kPaliers; ++l) {
      x += "<Lien IDPalier=\"" + std::string(kCodesPaliers[PalierDeLien(l)]) + "\" ReferenceBO=\"BO inventé " + N(l) +
           "\" LectureSeule=\"true\">";
      for (int e = l * kElementsParLien; e < (l + 1) * kElementsParLien; ++e) {
        x += "<Element Ordre=\"" + N(e % kElementsParLien + 1) + "\" Libelle=\"Élément inventé " + N(e) +
             "\" CodeReference=\"E" + N(e) + "\">";
        for (int c = e; c < kCompetences; c += kElements) {
          x += "<Competence ID=\"XC" + N(c) + "\" Ordre=\"" + N(c / kElements + 1) + "\" CodeReference=\"C" + N(c) +
               "\" LibelleEtendu=\"Compétence inventée " + N(c) + "\"><SousItems>";
          for (int t = c; t < kSousItems; t += kCompetences)
            x += "<SousItem Libelle=\"Sous-item inventé " + N(t) + "\"" + (SansCode(t) ? "" : " Code=\"S" + N(t) + "\"") +
                 " Ordre=\"" + N(t / kCompetences + 1) + "\" Optionnel=\"" + (t % 5 ? "false" : "true") + "\" ID=\"XS" +
                 N(t) + "\"/>";
          x += "</SousItems></Competence>";
        }
        x += "</Element>";
      }
      x += "</Lien>";
    }
    x += "</PilierDeCompetence>";
  }
  return x + "</Piliers></Referentiel>\n";
}

// The file, written once in a folder of its own.
const fs::path& Dossier() {
  static const fs::path d = [] {
    const fs::path r = fs::temp_directory_path() / ("bench_referentiel_" + std::to_string(::getpid()));
    fs::create_directories(r);
    std::ofstream(r / "competences.xml") << Fichier();
    return r;
  }();
  return d;
}

// An empty product base over its stored base, as the demo generator makes
// its own, with the local services in its proxy list.
struct TBaseVide {
  TBaseVide() {
    core::LeverSiErreur(Demo.Net().CreerBaseMemoire(false));
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&Demo.Xi(), &Demo.Net());
    Demo.Xi().SetListeProxies(Services.get());
  }
  ~TBaseVide() {
    fsh::TContexteImportCompetences::Courant().SetImportateur(nullptr);
    Demo.Xi().SetListeProxies(nullptr);
  }
  model::queries::TBaseXiVlq& X() { return Demo.Xi(); }
  // Every row of the file, each sub-item with its code.
  bool Complete() {
    auto& x = X();
    if (x.XiPalier()->NombreArticles() != kPaliers || x.XiPilierDeCompetence()->NombreArticles() != kPiliers ||
        x.XiRelationPalierPilierDeCompetence()->NombreArticles() != kLiens ||
        x.XiElementPilierDeCompetence()->NombreArticles() != kElements ||
        x.XiCompetence()->NombreArticles() != kCompetences || x.XiSousItem()->NombreArticles() != kSousItems)
      return false;
    std::set<String> codes;
    for (const Cardinal n : *x.XiSousItem()) codes.insert(x.XiSousItem()->Get(n).Code);
    for (const Cardinal n : *x.XiRelationPalierPilierDeCompetence())
      if (!x.XiRelationPalierPilierDeCompetence()->Get(n).AvecSousItems) return false;
    return codes.size() == kSousItems && !codes.count(u"");
  }
  demobase::TBaseDemo Demo;
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
};

// The same rows, each made by CreerCS, all in one transaction.
void CreerALaMain(TBaseVide& ABase) {
  auto& x = ABase.X();
  const auto creer = [](auto* ATable, auto& ARow) {
    const Cardinal n = ATable->CreerCS(ARow);
    if (n == 0) throw std::runtime_error("row refused");
    return n;
  };
  auto t = x.CreerTransaction(false);
  std::vector<Cardinal> paliers, piliers, elements;
  for (int s = 0; s < kPaliers; ++s) {
    ms::TypePalier r;
    x.XiPalier()->InitialiserArticle(r);
    r.Libelle = U("Palier inventé " + N(s));
    r.Code = U(kCodesPaliers[s]);
    r.Ordre = s + 3;
    r.EquivalenceCadreEuropeen = U("A" + N(s + 1));
    r.DepuisXML = true;
    paliers.push_back(creer(x.XiPalier(), r));
  }
  for (int p = 0; p < kPiliers; ++p) {
    ms::TypePilierDeCompetence r;
    x.XiPilierDeCompetence()->InitialiserArticle(r);
    r.Code = U(kCodesPiliers[p]);
    r.OrigineCreation = ms::OrigineCreationPilierDeCode(r.Code);
    r.Libelle = U("Pilier inventé " + N(p));
    r.LibelleCourt = U("Pi" + N(p));
    r.Ordre = p + 1;
    r.DepuisXML = true;
    piliers.push_back(creer(x.XiPilierDeCompetence(), r));
  }
  for (int l = 0; l < kLiens; ++l) {
    ms::TypeRelationPalierPilierDeCompetence r;
    x.XiRelationPalierPilierDeCompetence()->InitialiserArticle(r);
    r.NumeroPalier = paliers[PalierDeLien(l)];
    r.NumeroPilierDeCompetence = piliers[PilierDeLien(l)];
    r.LectureSeule = true;
    r.AvecSousItems = true;
    r.ReferenceBO = U("BO inventé " + N(l));
    r.DepuisXML = true;
    creer(x.XiRelationPalierPilierDeCompetence(), r);
  }
  for (int e = 0; e < kElements; ++e) {
    ms::TypeElementPilierDeCompetence r;
    x.XiElementPilierDeCompetence()->InitialiserArticle(r);
    r.NumeroPilierDeCompetence = piliers[PilierDeLien(LienDElement(e))];
    r.NumeroPalier = paliers[PalierDeLien(LienDElement(e))];
    r.Ordre = e % kElementsParLien + 1;
    r.CodeReference = U("E" + N(e));
    r.Libelle = U("Élément inventé " + N(e));
    elements.push_back(creer(x.XiElementPilierDeCompetence(), r));
  }
  // In the file's order: each competence of an element, followed by its sub-items.
  auto* sousItems = x.XiSousItem();
  for (int e = 0; e < kElements; ++e)
    for (int c = e; c < kCompetences; c += kElements) {
      ms::TypeCompetence r;
      x.XiCompetence()->InitialiserArticle(r);
      r.NumeroElementPilierDeCompetence = elements[static_cast<size_t>(e)];
      r.Ordre = c / kElements + 1;
      r.CodeReference = U("C" + N(c));
      r.Libelle = U("Compétence inventée " + N(c));
      r.IdCompetence = U("XC" + N(c));
      const Cardinal competence = creer(x.XiCompetence(), r);
      for (int s = c; s < kSousItems; s += kCompetences) {
        ms::TypeSousItem i;
        sousItems->InitialiserArticle(i);
        i.NumeroCompetence = competence;
        i.Libelle = U("Sous-item inventé " + N(s));
        i.Code = SansCode(s) ? u"INFCOM." + U(N(static_cast<int>(sousItems->CompteurIdent()) + 1)) : U("S" + N(s));
        i.EstReferenceParBO = kCodesPiliers[PilierDeLien(LienDElement(e))] != std::string("P8");
        i.Ordre = s / kCompetences + 1;
        i.Optionnel = s % 5 == 0;
        i.IdSousItem = U("XS" + N(s));
        creer(sousItems, i);
      }
    }
  t->Commit();
}

void Importer(TBaseVide& ABase) {
  fsh::GetImportateurCompetence(&ABase.X(), false).ImportSocleComm(fsh::TNiveauImport::niSousItem, false);
}

template <class F>
void Mesurer(benchmark::State& AEtat, F AFaire) {
  fsh::TContexteImportCompetences::Courant().Repertoire = Dossier();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto base = std::make_unique<TBaseVide>();
    AEtat.ResumeTiming();
    AFaire(*base);
    AEtat.PauseTiming();
    const bool complete = base->Complete();
    base.reset();
    AEtat.ResumeTiming();
    if (!complete) {
      AEtat.SkipWithError("the rows are not the file's");
      break;
    }
  }
  fsh::TContexteImportCompetences::Courant().Reinitialiser();
}

void BM_ImportCompetences_Services(benchmark::State& AEtat) { Mesurer(AEtat, Importer); }
BENCHMARK(BM_ImportCompetences_Services)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ImportCompetences_CreerCS(benchmark::State& AEtat) { Mesurer(AEtat, CreerALaMain); }
BENCHMARK(BM_ImportCompetences_CreerCS)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Dossier(), ec);
  return 0;
}
