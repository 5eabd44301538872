// Received record-modification commands: 1 million commands, as the
// database server sends them (class name, request form), read and applied
// to a table of 100 000 records with three indexes (ident, unique label,
// coefficient), by one channel's reader, beside the same changes made
// directly through ModifierCS.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LecteurOrdres.h"

namespace {

using namespace objectdb;
using namespace objectdb::essai;

constexpr Cardinal kArticles = 100000;
constexpr Integer kCommandes = 1000000;

void Remplir(TBaseEssai& ABase) {
  for (Cardinal i = 0; i < kArticles; ++i) {
    TypeMatiere m;
    const std::string l = "Matiere " + std::to_string(i * 7919u % kArticles);
    m.Libelle = String(l.begin(), l.end());
    m.Coefficient = static_cast<Integer>(i % 13);
    m.Ident = i + 1;  // a table without persistence gives no ident
    ABase.Matieres->CreerCS(m);
  }
}

// The bytes of two modifications of every record (two coefficient values).
std::vector<std::vector<uint8_t>> Commandes(TBaseEssai& ABase, TNetBaseEssai& ANet) {
  std::vector<std::vector<uint8_t>> r;
  r.reserve(2 * kArticles);
  for (Integer passe = 0; passe < 2; ++passe)
    for (Cardinal n = 1; n <= kArticles; ++n) {
      std::unique_ptr<TCommandeModificationArticle, core::TLibereur> c(
          core::Creer<TCommandeModificationArticle>(ANet.NetMatieres.get(), TypeNetCommande::M, n));
      c->SetTemporaire(false);
      c->ConteneurNetArticle()->Valeur<TypeMatiere>().Coefficient = static_cast<Integer>((n + passe * 5) % 17);
      auto f = ANet.Formateur();
      f->SerialiserObjet(c.get(), core::TFSModeRequete::Format());
      r.push_back(Octets(*f));
    }
  (void)ABase;
  return r;
}

void BM_CommandesRecues(benchmark::State& state) {
  TBaseEssai base;
  TNetBaseEssai net(base);
  Remplir(base);
  const auto commandes = Commandes(base, net);
  // One reader, as a channel keeps one, reading each body as the channel does.
  TLecteurOrdres lecteur({TCommandeModificationArticle::ClasseStatique()});
  core::IInterface* contexte = static_cast<IContexteSerialisation*>(&net);
  size_t i = 0;
  for (auto _ : state) {
    const auto& octets = commandes[i++ % commandes.size()];
    const std::string_view corps(reinterpret_cast<const char*>(octets.data()), octets.size());
    auto ordre = lecteur.Lire(corps, contexte, core::TFSModeRequete::Format());
    auto r = ordre->Executer(TComportementLocal::Classe());
    if (r) state.SkipWithError("commande refusée");
    lecteur.Rendre(std::move(ordre));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommandesRecues)->Iterations(kCommandes)->Unit(benchmark::kMillisecond);

void BM_ModifierCSDirect(benchmark::State& state) {
  TBaseEssai base;
  Remplir(base);
  size_t i = 0;
  for (auto _ : state) {
    const Cardinal n = static_cast<Cardinal>(i % kArticles) + 1;
    const Integer passe = static_cast<Integer>((i / kArticles) % 2);
    ++i;
    TypeMatiere m = base.Matieres->Get(n);
    m.Coefficient = static_cast<Integer>((n + passe * 5) % 17);
    base.Matieres->ModifierCS(n, m);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModifierCSDirect)->Iterations(kCommandes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
