// Loading a product base written in the previous layout revision against
// one of the current revision: a school of one million class memberships
// (2 000 students, 40 classes), on a test layout whose previous revision
// stored the memberships without their start date and with a field since
// removed. The previous revision's sections are read field by field and
// converted; the current one's through the record plan. Both bases are the
// same school, read from a memory stream into a fresh base each time.
//
//   bench_RevisionsDispositionVlq --benchmark_repetitions=9
// gives the median and spread of each; the ratio of the medians is the
// cost of the conversion.
#include <benchmark/benchmark.h>

#include <cstring>

#include "formats/product/DispositionVlq.h"
#include "bench/ClassesElevesVlq.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"

namespace {

using namespace formats::product;
namespace as = model::assessment;
using core::Cardinal;
using core::String;

constexpr Cardinal kRangees = 1000000;
constexpr Cardinal kClasses = bench_vlq::kClassesMembres;
constexpr Cardinal kEleves = bench_vlq::kElevesMembres;

// The previous revision of the memberships.
const TRevisionsDispositionVlq& Revisions() {
  static const TRevisionsDispositionVlq r = [] {
    String d = DocumentDispositionVlq();
    const String courant = u"  DateDebut Double 8\n  DateFin Double 8\n";
    d.replace(d.find(courant, d.find(u" RELATIONCLASSEELEVE ")), courant.size(), u"  Ancien Word 2\n  DateFin Double 8\n");
    return TRevisionsDispositionVlq(FusionnerDispositionVlq(d, DocumentDispositionVlq()));
  }();
  return r;
}

struct TBase : essai::TBaseVlqEssai {
  TBase() { Net->SetRevisionsDisposition(&Revisions(), EmpreinteDispositionVlq()); }
};

// The string, as a binary formatter stores it.
std::vector<uint8_t> Chaine(const String& AChaine) { return essai::ChaineStockee(platform::U8(AChaine)); }

// The item's content replaced in a stream of EcrireBase: one block of the
// file, its Int32 size first.
void Remplacer(std::vector<uint8_t>& AOctets, const String& ANom, const String& AClasse,
               const std::vector<uint8_t>& AContenu) {
  std::vector<uint8_t> motif = Chaine(ANom);
  const std::vector<uint8_t> classe = Chaine(AClasse);
  motif.insert(motif.end(), classe.begin(), classe.end());
  const auto it = std::search(AOctets.begin(), AOctets.end(), motif.begin(), motif.end());
  if (it == AOctets.end()) throw std::runtime_error("item not found");
  const size_t taille = static_cast<size_t>(it - AOctets.begin()) + motif.size();
  uint32_t n = 0;
  std::memcpy(&n, &AOctets[taille], 4);
  const auto debut = AOctets.begin() + static_cast<std::ptrdiff_t>(taille + 4);
  AOctets.erase(debut, debut + n);
  AOctets.insert(AOctets.begin() + static_cast<std::ptrdiff_t>(taille + 4), AContenu.begin(), AContenu.end());
  const auto difference = static_cast<int64_t>(AContenu.size()) - static_cast<int64_t>(n);
  n = static_cast<uint32_t>(AContenu.size());
  std::memcpy(&AOctets[taille], &n, 4);
  // The file's block size (Int32), ahead of it.
  int32_t bloc = 0;
  std::memcpy(&bloc, AOctets.data(), 4);
  bloc += static_cast<int32_t>(difference);
  std::memcpy(AOctets.data(), &bloc, 4);
}

struct TSources {
  std::vector<uint8_t> Courante, Precedente;
  TSources() {
    TBase e;
    core::LeverSiErreur(e.Net->CreerBaseMemoire(true));
    bench_vlq::PreparerClassesEleves(*e.Xi);
    auto* t = e.Xi->XiRelationClasseEleve();
    for (Cardinal i = 1; i <= kRangees; ++i) {
      as::TypeRelationClasseEleve r;
      r.Ident = i;
      r.NumeroClasse = 1 + i % kClasses;
      r.NumeroEleve = 1 + i % kEleves;
      r.DateFin = 40000.0 + i;
      t->CreerArticle(r);
    }
    t->SetCompteurIdent(kRangees);
    auto f = essai::Formateur();
    core::LeverSiErreur(e.Net->EcrireBase(f.get()));
    Courante = essai::Octets(*f);
    // The same school in the previous revision.
    auto s = essai::Formateur();
    const auto serialiseurReel = core::CreerSerialisateurParametre(core::DescriptionSiConnue<double>());
    const auto serialiseurMot = core::CreerSerialisateurParametre(core::DescriptionSiConnue<core::Word>());
    core::TSerialisateurParametre* reel = serialiseurReel->SerialisateurNatif();
    core::TSerialisateurParametre* mot = serialiseurMot->SerialisateurNatif();
    s->WriteCardinal(kRangees);
    s->WriteInteger(static_cast<core::Integer>(kRangees));
    for (Cardinal i = 1; i <= kRangees; ++i) {
      s->WriteCardinal(objectdb::kTagArticleEcrit);
      s->WriteCardinal(i);
      s->WriteCardinal(1 + i % kClasses);
      s->WriteCardinal(1 + i % kEleves);
      const core::Word ancien = 7;
      mot->Ecrire(&ancien, *s, true);
      const double fin = 40000.0 + i;
      reel->Ecrire(&fin, *s, true);
    }
    Precedente = Courante;
    Remplacer(Precedente, u"RELATIONCLASSEELEVE", u"TNetRelationClasseEleve", essai::Octets(*s));
    Remplacer(Precedente, kNomDonneeDispositionVlq, u"TNetDonneeDispositionVlq", Chaine(Revisions().Empreinte(1)));
  }
};

const TSources& Sources() {
  static const TSources s;
  return s;
}

void Charger(benchmark::State& state, const std::vector<uint8_t>& AOctets, core::Integer ARevision) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<TBase>();
    core::TMemoryStream flux(AOctets);
    auto f = std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false));
    state.ResumeTiming();
    const core::TRef<core::IErreur> erreur = e->Net->LireBaseDepuisStream(f.get());
    state.PauseTiming();
    if (erreur) {
      std::string message;
      for (const auto& d : erreur->Descendants()) message += platform::U8(d->GetMessage()) + "; ";
      state.SkipWithError(message.c_str());
      break;
    }
    if (e->Xi->XiRelationClasseEleve()->NombreArticles() != kRangees || e->Net->RevisionLue() != ARevision) {
      state.SkipWithError("not the school written");
      break;
    }
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRangees);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AOctets.size()));
}

void BM_ChargerBaseRevisionCourante(benchmark::State& state) { Charger(state, Sources().Courante, 2); }
BENCHMARK(BM_ChargerBaseRevisionCourante)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChargerBaseRevisionPrecedente(benchmark::State& state) { Charger(state, Sources().Precedente, 1); }
BENCHMARK(BM_ChargerBaseRevisionPrecedente)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
