// 10 000 messages of the three kinds, as a client's list, written then read
// back in the list's text form (SerialiserVersXML, DeserialiserDepuisXML)
// beside the same list through the binary formatter. The text form is to
// stay within 3 times the binary one.
#include <benchmark/benchmark.h>

#include "core/FormateurBinaire.h"
#include "model/contracts/ListeMessagesParDestinataire.h"
#include "model/contracts/MessageAEnvoyer.h"

namespace {

using namespace model::contracts;
constexpr int kNombre = 10'000;

const TListeMessagesParDestinataire& Liste() {
  static const auto l = [] {
    TListeMessagesParDestinataire::DeclarerMessagesReconnus();
    auto r = core::Creer<TListeMessagesParDestinataire>();
    const char16_t* infos[] = {u"Collège Jean Moulin", u"Base1", u"Le SMS de 06 12 34 56 78 n'est pas parti",
                               u"Lycée Marie Curie 2026"};
    for (int i = 0; i < kNombre; ++i) {
      const core::String info = infos[i % 4] + core::String(1, char16_t(u'0' + i % 10));
      core::TRef<core::IResultat> m;
      switch (i % 3) {
        case 0:
          m = core::TRef<core::IResultat>(core::CreerRef<TMessageEchecArchivage>(info));
          break;
        case 1:
          m = core::TRef<core::IResultat>(core::CreerRef<TMessageEchecSauvegarde>(info));
          break;
        default:
          m = core::TRef<core::IResultat>(core::CreerRef<TMessageAvertissementSMS>(info));
          break;
      }
      r->AjouterElement(m);
    }
    return r;
  }();
  return *l;
}

[[gnu::noinline]] core::Integer AllerRetourTexte(TListeMessagesParDestinataire& AListe) {
  const core::String texte = AListe.SerialiserVersXML();
  TListeMessagesParDestinataire lue;
  lue.DeserialiserDepuisXML(texte);
  return lue.NombreElements();
}

[[gnu::noinline]] core::Integer AllerRetourBinaire(TListeMessagesParDestinataire& AListe) {
  core::TMemoryStream flux;
  {
    core::TBinaryFormatter f(core::TEncodage::Utf8, true, &flux);
    f.SerialiserObjet(&AListe, core::TFSComplet::Format());
  }
  flux.SetPosition(0);
  core::TBinaryFormatter f(core::TEncodage::Utf8, true, &flux);
  auto o = f.DeserialiserObjet(core::TFSComplet::Format());
  return core::PossedeComme<TListeMessagesParDestinataire>(o)->NombreElements();
}

template <core::Integer (*AAllerRetour)(TListeMessagesParDestinataire&)>
void AllerRetour(benchmark::State& state) {
  auto& l = const_cast<TListeMessagesParDestinataire&>(Liste());
  for (auto _ : state) {
    const core::Integer n = AAllerRetour(l);
    if (n != kNombre) state.SkipWithError("list not read back whole");
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kNombre);
}

BENCHMARK(AllerRetour<AllerRetourTexte>)->Name("Texte")->Unit(benchmark::kMillisecond);
BENCHMARK(AllerRetour<AllerRetourBinaire>)->Name("Binaire")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
