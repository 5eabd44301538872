// The importers of the reference and structure tables matching every row of
// a teacher's copy of the demo school (600 students) against the school's
// copy, beside the same pairing by std::map lookups on the natural keys
// (the fields each importer compares, references translated), the maps
// built once outside the measure. The school's data services are in place
// but no row is created: every row has its twin.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "bench/ImportBrisquetBanc.h"
#include "business/people/CadreObjetsVlq.h"
#include "compare/import/ImportBrisquetTable.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/DescriptionsChamps.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

using core::Cardinal;
using core::String;
namespace ci = compare::import;
namespace as = model::assessment;

std::unique_ptr<demobase::TBaseDemo> Generer() {
  demobase::TOptionsDemo o;
  o.Graine = 2027;
  o.NombreEleves = 600;
  o.Date = demobase::DateDepuisTexte("2026-11-20");
  o.SecretsDeTest = true;
  return demobase::GenererBaseDemo(o);
}

// One table's share: its importer, and for the maps the fields of its key.
struct TTable {
  ci::TImportBrisquetTable* Importeur;
  objectdb::TXiClientServeur_* Source;
  std::vector<ci::TDescriptionImportResolue::TTraduction> Traductions;
  std::vector<const objectdb::TInfoChamp*> Cle;
  std::map<String, Cardinal> Carte;  // natural key -> school row
  std::vector<std::pair<Cardinal, String>> ClesSource;  // each teacher row's key, made once
};

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Prof = Generer(), Ecole = Generer();
  services::product::TProxiesServicesLocauxVlq Services{&Ecole->Xi(), &Ecole->Net()};
  std::unique_ptr<compare::TComparateurBasesVLQ> Comparateurs;
  ci::TImportateurs Importateurs;
  std::vector<TTable> Tables;
  compare::TTranslateurCle Professeurs;  // the teachers' pairings, made once
  size_t Lignes = 0;

  // A row's key: the key fields' texts; references translated first.
  static String Cle(const TTable& ATable, const void* ALigne, const compare::TTranslateurCle& ATranslateur) {
    String cle;
    for (const objectdb::TInfoChamp* c : ATable.Cle) {
      String v = c->StrContenuChamp(ALigne);
      for (const auto& t : ATable.Traductions)
        if (t.Champ == c) {
          Cardinal d = 0;
          ATranslateur.Translater(t.NomTable, *static_cast<const Cardinal*>(c->Adresse(ALigne)), d);
          v = String(1, static_cast<char16_t>(d & 0xFFFF)) + String(1, static_cast<char16_t>(d >> 16));
        }
      cle += v;
      cle += u'\x1F';
    }
    return cle;
  }

  TJeu() {
    auto& ecole = Ecole->Xi();
    model::queries::TContexteBaseCourante::Recenser(ecole);
    business::people::AffecterRangBaseCourante(ecole.RangBase());
    ecole.SetListeProxies(&Services);
    auto& prof = Prof->Xi();
    auto* profs = prof.GetTable<model::shared::TXiProfesseur>();
    prof.ParametresPropriete()->SetProfesseurProprietaire(profs->NumeroEnIdent(profs->NumerosArticles().back()));
    Comparateurs = compare::TComparateurBasesVLQ::CreateAvecAnciensComparateurs(prof, ecole);
    Importateurs = ci::CreerImportateursReferencesEtStructure(*Comparateurs);
    for (const std::type_info* t : {&typeid(model::shared::TXiProfesseur), &typeid(as::TXiCours),
                                    &typeid(as::TXiSimulation)}) {
      core::TRef<compare::IComparateurTable> c;
      if (!Comparateurs->GetComparateurTable(*t, c)) continue;
      for (const Cardinal n : prof.GetTable(*t)->NumerosArticles()) {
        Cardinal d = 0;
        if (c->RechercheDepuisNumero(n, d, false)) Professeurs.Ajouter(prof.GetTable(*t)->ClassName(), n, d);
      }
    }
    const auto& ordre = ci::OrdreImportReferencesEtStructure();
    for (const std::type_info* t : ordre) {
      auto it = Importateurs.find(*t);
      if (it == Importateurs.end()) continue;
      TTable table{it->second.get(), prof.GetTable(*t), {}, {}, {}, {}};
      if (auto* d = dynamic_cast<ci::TImportBrisquetDecrit*>(table.Importeur)) {
        table.Traductions = d->Resolue().Traductions;
        table.Cle = d->Resolue().Egaux;
        if (table.Cle.empty()) table.Cle.push_back(table.Source->GetInfosChamps().GetInfoChamp(u"Ident"));
      } else {
        for (const char16_t* c : {u"Nom", u"Prenom", u"InfoNaissance.Date"})
          table.Cle.push_back(table.Source->GetInfosChamps().GetInfoChamp(c));
      }
      Lignes += table.Source->NombreArticles();
      Tables.push_back(std::move(table));
    }
    // The maps hold the school rows' keys; a reference there is already a school number.
    compare::TTranslateurCle identite;
    for (TTable& t : Tables) {
      auto* dest = &t.Importeur->GetXiDest();
      for (const Cardinal n : dest->NumerosArticles()) {
        for (const auto& tr : t.Traductions) {
          const Cardinal v = *static_cast<const Cardinal*>(tr.Champ->Adresse(dest->Contenu(n)));
          identite.Ajouter(tr.NomTable, v, v);
        }
        t.Carte.emplace(Cle(t, dest->Contenu(n), identite), n);
      }
    }
    // The teacher rows' keys, with the pairings a whole run makes.
    compare::TTranslateurCle apres = Professeurs;
    for (TTable& t : Tables)
      for (const Cardinal n : t.Source->NumerosArticles()) {
        t.ClesSource.emplace_back(n, Cle(t, t.Source->Contenu(n), apres));
        if (const auto it = t.Carte.find(t.ClesSource.back().second); it != t.Carte.end())
          apres.Ajouter(t.Importeur->GetNomClasseXiDest(), n, it->second);
      }
  }

};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

// Each iteration starts from the teachers' pairings; APaire(table, n,
// translator) pairs row n of a table and says whether it did.
template <class F>
void Mesurer(benchmark::State& AEtat, F&& APaire) {
  TJeu& j = Jeu();
  for (auto _ : AEtat) {
    compare::TTranslateurCle t = j.Professeurs;
    size_t paires = 0;
    for (TTable& table : j.Tables)
      for (size_t i = 0; i < table.ClesSource.size(); ++i) paires += APaire(table, i, t);
    benchmark::DoNotOptimize(paires);
    AEtat.counters["paires"] = static_cast<double>(paires);
  }
  AEtat.counters["lignes"] = static_cast<double>(j.Lignes);
}

// Pairs row ANumero when its key is in the table's map.
bool ApparierParCarte(TTable& ATable, Cardinal ANumero, const String& ACle, compare::TTranslateurCle& T) {
  const auto it = ATable.Carte.find(ACle);
  if (it == ATable.Carte.end()) return false;
  T.Ajouter(ATable.Importeur->GetNomClasseXiDest(), ANumero, it->second);
  return true;
}

void BM_ImportateursSurLaBaseDemo(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  Mesurer(AEtat, [&](TTable& table, size_t i, compare::TTranslateurCle& t) {
    const Cardinal n = table.ClesSource[i].first;
    const auto r = table.Importeur->ImportDepuisBrisquet(j.Prof->Net(), n, table.Source->Contenu(n), t);
    benchmark::DoNotOptimize(r);
    Cardinal d = 0;
    return t.Translater(table.Importeur->GetNomClasseXiDest(), n, d);
  });
}
BENCHMARK(BM_ImportateursSurLaBaseDemo)->Unit(benchmark::kMillisecond);

void BM_CartesDesClesNaturelles(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TTable& table, size_t i, compare::TTranslateurCle& t) {
    const Cardinal n = table.ClesSource[i].first;
    return ApparierParCarte(table, n, TJeu::Cle(table, table.Source->Contenu(n), t), t);
  });
}
BENCHMARK(BM_CartesDesClesNaturelles)->Unit(benchmark::kMillisecond);

// The lookups alone: the keys made beforehand.
void BM_CartesClesPrecalculees(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TTable& table, size_t i, compare::TTranslateurCle& t) {
    return ApparierParCarte(table, table.ClesSource[i].first, table.ClesSource[i].second, t);
  });
}
BENCHMARK(BM_CartesClesPrecalculees)->Unit(benchmark::kMillisecond);

}  // namespace

// The two copies are made before any measure, so that an instruction count
// of one benchmark function holds its iterations alone.
int main(int argc, char** argv) {
  return bench::importbrisquet::LancerApresPreparation(argc, argv, [] { Jeu(); });
}
