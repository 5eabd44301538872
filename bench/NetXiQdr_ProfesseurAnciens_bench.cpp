// 10 000 timetabling teachers read through their layout before 16 (1324
// packed bytes each, raw, as a base of 14.0.99.0 holds them), each making
// its constraints and contact rows locally and its three logins through the
// local login service as it is read (50 000 rows), against, in the same
// program, the same 50 000 rows created with CreerCS in one transaction
// (when the base has one) and the teachers read through the current layout,
// their references resolved to those rows. Each run starts from emptied
// tables, emptied untimed; every benchmark checks the rows it leaves. A
// third reads the old layout with a plain random source in place of the
// cryptographic one, to show the draws' share.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "formats/shared/EssaiProfesseurs_test.h"
#include "formats/shared/NetXiQdr_ProfesseurAncien.h"
#include "formats/shared/ServicesResponsableEssai_test.h"
#include "platform/Aleatoire.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using P = objectdb::TypeProduitQuorvel;

constexpr Cardinal kProfesseurs = 10000;
const core::TypeVersion kVersionAncienne(14, 0, 99, 0);
const core::TypeVersion kVersionCourante(12, 0, 0, 17);

String U16(const std::string& s) { return String(s.begin(), s.end()); }
String Nom(Cardinal i) { return U16("Professeur " + std::to_string(i)); }
String EMail(Cardinal i) { return U16("prof" + std::to_string(i) + "@exemple.fr"); }

void C32(std::vector<uint8_t>& V, size_t o, Cardinal c) {
  for (int i = 0; i < 4; ++i) V[o + i] = static_cast<uint8_t>(c >> (8 * i));
}
void Courte(std::vector<uint8_t>& V, size_t o, size_t N, const String& s) {
  std::memset(&V[o], 0, 2 + 2 * N);
  V[o] = static_cast<uint8_t>(s.size());
  for (size_t i = 0; i < s.size() && i < N; ++i) {
    V[o + 2 + 2 * i] = static_cast<uint8_t>(s[i]);
    V[o + 3 + 2 * i] = static_cast<uint8_t>(s[i] >> 8);
  }
}

// A base with the rows every teacher names: status 1, empty subject 1,
// subject 2, built-in profile 1, civility 1, discipline 1; the login service.
struct TBase {
  explicit TBase(P AProduit, const core::TypeVersion& AVersion) {
    auto& b = Base;
    ms::TypeStatut s;
    s.Libelle = u"Titulaire";
    b.Creer(b.Statuts, s);
    b.Matieres->SetNumeroArticleVide(b.Creer(b.Matieres, ms::TypeMatiere{}));
    ms::TypeMatiere m;
    m.Libelle = u"Histoire";
    b.Creer(b.Matieres, m);
    ms::TypeAutorisationProfesseur a;
    a.Libelle = u"Profil 1";
    a.OrigineCreation = ms::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    b.Creer(b.Autorisations, a);
    ms::TypeCivilite c;
    c.Nom = u"M.";
    b.Creer(b.Civilites, c);
    ms::TypeDiscipline d;
    d.Nom = u"HG";
    b.Creer(b.Disciplines, d);
    Logins = core::CreerRef<essai::TServiceAuthentifiantEssai>(b.Authentifiants, false);
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceAuthentifiant::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<mc::IServiceAuthentifiant>(Logins)));
    Proxies.SetProxy(mc::IServiceAuthentifiant::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    b.SetListeProxies(&Proxies);
    Net.Ouvrir(AProduit, AVersion);
  }
  ~TBase() { Base.SetListeProxies(nullptr); }
  void Vider() {
    Base.Professeurs->Vider();
    for (objectdb::TXiClientServeur_* t : {static_cast<objectdb::TXiClientServeur_*>(Base.Contraintes),
                                           static_cast<objectdb::TXiClientServeur_*>(Base.Coordonnees),
                                           static_cast<objectdb::TXiClientServeur_*>(Base.Authentifiants)}) {
      t->Vider();
      t->SetCompteurIdent(0);
    }
  }
  String Lire(const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = essai::Formateur(&flux);
    try {
      Net.Professeurs()->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionNet& e) {
      return e.Message();
    }
    return {};
  }
  bool Verifier() {
    auto& b = Base;
    if (b.Professeurs->NombreArticles() != kProfesseurs || b.Contraintes->NombreArticles() != kProfesseurs ||
        b.Coordonnees->NombreArticles() != kProfesseurs || b.Authentifiants->NombreArticles() != 3 * kProfesseurs)
      return false;
    const ms::TypeProfesseur* p = b.Professeurs->Lire(b.Professeurs->IdentEnNumero(kProfesseurs));
    if (!p || p->Nom.VersChaine() != Nom(kProfesseurs) || p->NumeroAuthentifiantBrisquet == 0) return false;
    const ms::TypeCoordonnees* c = b.Coordonnees->Lire(p->NumeroCoordonnees);
    const ms::TypeContraintesProfesseur* k = b.Contraintes->Lire(p->NumeroContraintes);
    return c && k && c->EMail == EMail(kProfesseurs) && k->MaxHeuresParJour == 6;
  }
  essai::TBaseXiProfesseurs Base;
  essai::TNetBaseProfesseurs Net{Base};
  objectdb::TListeProxiesServicesInvocables Proxies;
  TRef<essai::TServiceAuthentifiantEssai> Logins;
};

// The old section: ident counter, count, then each raw record (no markers).
std::vector<uint8_t> SectionAncienne() {
  std::vector<uint8_t> o;
  const auto c32 = [&o](Cardinal c) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(c >> (8 * i)));
  };
  c32(kProfesseurs);
  c32(kProfesseurs);
  std::vector<uint8_t> r(1324, 0);
  for (Cardinal i = 1; i <= kProfesseurs; ++i) {
    C32(r, 0, i);
    Courte(r, 4, 30, Nom(i));
    Courte(r, 66, 16, u"Élise");
    Courte(r, 100, 5, u"PR");
    Courte(r, 112, 40, u"");
    Courte(r, 194, 60, EMail(i));
    C32(r, 316, 1);
    C32(r, 320, 1);
    C32(r, 324, 1);
    Courte(r, 328, 10, u"");
    C32(r, 375, 6);
    C32(r, 411, 1);
    Courte(r, 428, 30, u"Lyon");
    Courte(r, 490, 60, u"");
    Courte(r, 624, 255, u"");
    Courte(r, 1136, 13, u"");
    Courte(r, 1180, 60, u"");
    C32(r, 1302, 2);
    r[1306] = 1;
    o.insert(o.end(), r.begin(), r.end());
  }
  return o;
}
const std::vector<uint8_t>& Ancienne() {
  static const std::vector<uint8_t> o = SectionAncienne();
  return o;
}

// The rows the old read makes, taken once from it, and the current section
// of the teachers it reads, written over them.
struct TCourant {
  std::vector<ms::TypeContraintesProfesseur> Contraintes;
  std::vector<ms::TypeCoordonnees> Contacts;
  std::vector<ms::TypeAuthentifiant> Logins;
  std::vector<uint8_t> Section;
  TCourant() {
    TBase ancienne(P::Tzq_ZKT, kVersionAncienne);
    if (!ancienne.Lire(Ancienne()).empty() || !ancienne.Verifier()) return;
    auto& a = ancienne.Base;
    for (Cardinal n : a.Contraintes->ListeArticlesParIdent()) Contraintes.push_back(*a.Contraintes->Lire(n));
    for (Cardinal n : a.Coordonnees->ListeArticlesParIdent()) Contacts.push_back(*a.Coordonnees->Lire(n));
    for (Cardinal n : a.Authentifiants->ListeArticlesParIdent()) Logins.push_back(*a.Authentifiants->Lire(n));
    TBase courante(P::Tzq_VELMARE, kVersionCourante);
    Creer(courante.Base);
    for (Cardinal n : a.Professeurs->ListeArticlesParIdent()) {
      ms::TypeProfesseur p = *a.Professeurs->Lire(n);
      courante.Base.Professeurs->SetCompteurIdent(p.Ident);
      courante.Base.Professeurs->CreerArticle_Untyped(&p);
    }
    auto f = essai::Formateur();
    courante.Net.Professeurs()->SerialiserTout(f.get(), core::TFSComplet::Format());
    Section = essai::Octets(*f);
  }
  // The 50 000 rows, with CreerCS, in one transaction when the base has one.
  void Creer(essai::TBaseXiProfesseurs& ABase) const {
    const TRef<objectdb::ITransactionBase> transaction = ABase.CreerTransaction(false);
    for (ms::TypeContraintesProfesseur c : Contraintes) ABase.Contraintes->CreerCS(c);
    for (ms::TypeCoordonnees c : Contacts) ABase.Coordonnees->CreerCS(c);
    for (ms::TypeAuthentifiant l : Logins) ABase.Authentifiants->CreerCS(l);
    if (transaction) transaction->Commit();
  }
};
const TCourant& Courant() {
  static const TCourant c;
  return c;
}

void BM_ProfesseursZKTAvant1600_AvecCreations(benchmark::State& AEtat) {
  const auto& octets = Ancienne();
  TBase b(P::Tzq_ZKT, kVersionAncienne);
  String erreur;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    b.Vider();
    AEtat.ResumeTiming();
    erreur = b.Lire(octets);
  }
  if (!erreur.empty() || !b.Verifier()) AEtat.SkipWithError("rows differ");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kProfesseurs);
}
BENCHMARK(BM_ProfesseursZKTAvant1600_AvecCreations)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same read with a plain random source installed: what the reader costs
// beside the cryptographic draws of the random logins and passwords.
class TSourceSimple : public platform::SourceAleatoire {
 public:
  uint32_t Suivant(uint32_t ABorne) override {
    FEtat = FEtat * 6364136223846793005ull + 1442695040888963407ull;
    return ABorne == 0 ? 0 : static_cast<uint32_t>(FEtat >> 33) % ABorne;
  }

 private:
  uint64_t FEtat = 1;
};
void BM_ProfesseursZKTAvant1600_AvecCreations_SourceSimple(benchmark::State& AEtat) {
  platform::InstallerSourceAleatoire(std::make_unique<TSourceSimple>());
  BM_ProfesseursZKTAvant1600_AvecCreations(AEtat);
  platform::InstallerSourceAleatoire(nullptr);
}
BENCHMARK(BM_ProfesseursZKTAvant1600_AvecCreations_SourceSimple)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProfesseursCourant_CreerCSPuisLecture(benchmark::State& AEtat) {
  const TCourant& c = Courant();
  TBase b(P::Tzq_VELMARE, kVersionCourante);
  String erreur = c.Section.empty() ? String(u"no section") : String();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    b.Vider();
    AEtat.ResumeTiming();
    c.Creer(b.Base);
    erreur += b.Lire(c.Section);
  }
  if (!erreur.empty() || !b.Verifier()) AEtat.SkipWithError("rows differ");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kProfesseurs);
}
BENCHMARK(BM_ProfesseursCourant_CreerCSPuisLecture)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
