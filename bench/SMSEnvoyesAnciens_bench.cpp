// 100 000 sent text messages of this product read through its layout
// before 12 (VLQAvant12_0_0, 725 packed bytes each, with the person lookups
// and the students' class at the sending date), beside the same messages
// in the current layout (field by field, two ident lookups each), in the
// same program. Half concern a student, half a guardian; 1000 of each.
// Each run reads into an emptied table from a stream holding a copy of the
// section; the table is emptied and the stream made and freed untimed:
// the copy is the harness's, and the 72.9 MB of the old section (above
// glibc's 32 MB ceiling on reusing freed blocks) would be mapped afresh,
// page by page, at each run while the 18 MB of the current one are not.
// Every benchmark checks the rows it leaves.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/product/NetTableVlq_Messages.h"
#include "formats/shared/EssaiLettres_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/shared/TableQdr_Responsable.h"

namespace {

using core::Cardinal;
using core::String;
using formats::product::essai::TBaseVlqEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
namespace as = model::assessment;
using P = objectdb::TypeProduitQuorvel;
constexpr Cardinal kNombreSMS = 100000;
constexpr Cardinal kNombrePersonnes = 1000;
constexpr double kDate = 45000.5;

template <class T, class F>
Cardinal Creer(T* ATable, Cardinal AIdent, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = AIdent;
  ARemplir(r);
  if (AIdent > ATable->CompteurIdent()) ATable->SetCompteurIdent(AIdent);
  return ATable->CreerArticle(r);
}

struct TBaseSMS {
  explicit TBaseSMS(const core::TypeVersion& AVersion) {
    e.Ouvrir(P::Tzq_VELMARE, AVersion);
    auto& x = *e.Xi;
    const Cardinal classe = Creer(x.XiClasse(), 1, [](as::TypeClasse& c) { c.Nom = core::TypeChaineCourte30(u"3A"); });
    for (Cardinal i = 1; i <= kNombrePersonnes; ++i) {
      const std::u16string n = u"Nom" + core::String(platform::U16(std::to_string(i)));
      const Cardinal eleve = Creer(x.XiEleve(), i, [&](auto& l) {
        l.Nom = n;
        l.Prenom = u"Prénom";
      });
      Creer(x.XiRelationClasseEleve(), i, [&](as::TypeRelationClasseEleve& r) {
        r.NumeroClasse = classe;
        r.NumeroEleve = eleve;
        r.DateDebut = kDate - 100;
        r.DateFin = kDate + 100;
      });
      Creer(x.XiResponsable(), i, [&](auto& r) {
        r.Nom = n;
        r.Prenoms = u"Anne";
      });
    }
  }
  formats::shared::TNetXiQdr* Table() {
    return dynamic_cast<formats::shared::TNetXiQdr*>(e.Net->GetNetDonneeDuNom(u"SMSENVOYE"));
  }
  // Reads the section into the emptied table; false on any error.
  bool Lire(core::TBinaryFormatter& AFlux) {
    try {
      Table()->DeserialiserTout(&AFlux, core::TFSComplet::Format());
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }
  bool Lire(const std::vector<uint8_t>& AOctets) { return Lire(*formats::product::essai::Flux(AOctets)); }
  bool Verifier() const {
    auto* t = e.Xi->XiSMSEnvoye();
    if (t->NombreArticles() != static_cast<core::Integer>(kNombreSMS)) return false;
    const ms::TypeSMSEnvoye* s = t->Lire(t->IdentEnNumero(1));
    const ms::TypeSMSEnvoye* r = t->Lire(t->IdentEnNumero(2));
    return s && r && s->NumeroCible != 0 && s->NomClasseCible == u"3A" && s->NomDestinataire == u"M. Nom" &&
           r->NumeroDestinataire != 0 && r->NumeroDestinataire == r->NumeroCible;
  }
  TBaseVlqEssai e;
};

void C32(std::vector<uint8_t>& V, size_t o, Cardinal c) {
  for (int i = 0; i < 4; ++i) V[o + i] = static_cast<uint8_t>(c >> (8 * i));
}
void Courte(std::vector<uint8_t>& V, size_t o, size_t N, const std::string& s) {
  V[o] = static_cast<uint8_t>(s.size());
  V[o + 1] = 0;
  for (size_t i = 0; i < N; ++i) {
    V[o + 2 + 2 * i] = i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
    V[o + 3 + 2 * i] = 0;
  }
}

// The old section: ident counter, count, then marker and record each.
std::vector<uint8_t> SectionAncienne() {
  std::vector<uint8_t> o;
  const auto c32 = [&o](Cardinal c) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(c >> (8 * i)));
  };
  c32(kNombreSMS);
  c32(kNombreSMS);
  std::vector<uint8_t> r(725, 0);
  for (Cardinal i = 1; i <= kNombreSMS; ++i) {
    c32(0x69547241);
    C32(r, 0, i);
    Courte(r, 4, 15, "JQ" + std::to_string(i));
    std::memcpy(&r[36], &kDate, 8);
    r[44] = i % 2 ? 0 : 2;  // SMS_Eleve, SMS_Responsable
    C32(r, 45, 1 + (i / 2) % kNombrePersonnes);
    C32(r, 49, 0);
    Courte(r, 53, 160, "Votre enfant a ete absent aujourd'hui. Merci de nous contacter.");
    Courte(r, 375, 46, "M. Nom");
    Courte(r, 469, 20, "0611223344");
    C32(r, 511, 0);
    Courte(r, 515, 100, "");
    const double cout = 0.05;
    std::memcpy(&r[717], &cout, 8);
    o.insert(o.end(), r.begin(), r.end());
  }
  return o;
}

// The same messages in the current layout: those read, written back.
std::vector<uint8_t> SectionCourante(const std::vector<uint8_t>& AAncienne) {
  TBaseSMS b(core::TypeVersion(11, 0, 50, 0));
  if (!b.Lire(AAncienne)) return {};
  TBaseSMS c(formats::product::VersionBaseVlq());
  auto* source = b.e.Xi->XiSMSEnvoye();
  for (Cardinal n = 1; n <= static_cast<Cardinal>(source->NombreArticles()); ++n)
    if (const ms::TypeSMSEnvoye* s = source->Lire(n)) {
      ms::TypeSMSEnvoye copie = *s;
      c.e.Xi->XiSMSEnvoye()->CreerArticle(copie);
    }
  auto f = formats::product::essai::Formateur();
  c.Table()->SerialiserTout(f.get(), core::TFSComplet::Format());
  return formats::product::essai::Octets(*f);
}

const std::vector<uint8_t>& Ancienne() {
  static const std::vector<uint8_t> o = SectionAncienne();
  return o;
}
const std::vector<uint8_t>& Courante() {
  static const std::vector<uint8_t> o = SectionCourante(Ancienne());
  return o;
}

void Lecture(benchmark::State& AEtat, const core::TypeVersion& AVersion, const std::vector<uint8_t>& AOctets) {
  TBaseSMS b(AVersion);
  bool ok = true;
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> flux;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    flux.reset();
    b.e.Xi->XiSMSEnvoye()->Vider();
    flux = formats::product::essai::Flux(AOctets);
    AEtat.ResumeTiming();
    ok = b.Lire(*flux) && ok;
  }
  flux.reset();  // past the loop: untimed
  if (!ok || !b.Verifier()) AEtat.SkipWithError("rows differ");
}

void BM_SMSEnvoyes_VLQAvant12(benchmark::State& AEtat) { Lecture(AEtat, core::TypeVersion(11, 0, 50, 0), Ancienne()); }
BENCHMARK(BM_SMSEnvoyes_VLQAvant12)->Unit(benchmark::kMillisecond);

void BM_SMSEnvoyes_Courant(benchmark::State& AEtat) { Lecture(AEtat, formats::product::VersionBaseVlq(), Courante()); }
BENCHMARK(BM_SMSEnvoyes_Courant)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
