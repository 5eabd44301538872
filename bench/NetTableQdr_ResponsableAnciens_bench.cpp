// 100 000 guardians of this product read through its layout before 12
// (1021 packed bytes each, field by field with markers), their contact rows
// and their two login rows made through the local services as they are
// read (each row created under a new ident through the table's checked
// local creation), against, in the same program, the same rows created
// with CreerCS and the guardians read through the current layout, their
// references resolved to those rows. Each run starts from emptied tables,
// emptied untimed; every benchmark checks the rows it leaves.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Responsable.h"
#include "formats/shared/ServicesResponsableEssai_test.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Ville.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using P = objectdb::TypeProduitQuorvel;

constexpr Cardinal kResponsables = 100000;
const core::TypeVersion kVersionAncienne(11, 99, 0, 0);
const core::TypeVersion kVersionCourante(12, 0, 0, 17);

std::string Numero(Cardinal i) { return std::to_string(i); }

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
String U16(const std::string& s) { return String(s.begin(), s.end()); }

// What every guardian i holds, in both forms.
String Nom(Cardinal i) { return U16("Responsable " + Numero(i)); }
core::TypeLoginCrypte LoginPrincipal(Cardinal i) { return core::ChaineVersLoginCrypte(U16("resp." + Numero(i))); }
core::TypeLoginCrypte LoginENT(Cardinal i) { return core::ChaineVersLoginCrypte(U16("ent." + Numero(i))); }

// The old section: ident counter, count, then marker and record each.
std::vector<uint8_t> SectionAncienne() {
  std::vector<uint8_t> o;
  const auto c32 = [&o](Cardinal c) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(c >> (8 * i)));
  };
  c32(kResponsables);
  c32(kResponsables);
  const core::TypeMotDePasseCrypte mdp = core::ChaineVersMotDePasseCrypte(u"ROSE");
  const core::TypeLoginCrypte cas;
  std::vector<uint8_t> r(1021, 0);
  for (Cardinal i = 1; i <= kResponsables; ++i) {
    c32(objectdb::kTagArticleEcrit);
    C32(r, 0, i);
    Courte(r, 4, 25, Nom(i));
    Courte(r, 56, 25, u"Élise Anne");
    Courte(r, 108, 32, U16(Numero(i) + " rue des Lilas"));
    Courte(r, 174, 32, u"");
    Courte(r, 240, 32, u"");
    Courte(r, 306, 32, u"");
    Courte(r, 372, 10, u"69002");
    Courte(r, 394, 32, u"Lyon");
    C32(r, 460, 0);
    Courte(r, 464, 60, U16("resp" + Numero(i) + "@exemple.fr"));
    std::memcpy(&r[595], &mdp, 28);
    Courte(r, 623, 20, u"04 72 00 00 00");
    Courte(r, 666, 20, u"+33");
    Courte(r, 708, 20, u"6 11 22 33 44");
    Courte(r, 750, 20, u"");
    r[792] = 1;
    r[793] = 1;
    r[794] = i % 2;
    r[795] = 1;
    const core::TypeLoginCrypte login = LoginPrincipal(i), ent = LoginENT(i);
    std::memcpy(&r[796], &login, 68);
    std::memcpy(&r[864], &ent, 68);
    std::memcpy(&r[932], &cas, 68);
    C32(r, 1004, i * 3);
    C32(r, 1009, 2);
    C32(r, 1013, 1);
    C32(r, 1017, 1);
    o.insert(o.end(), r.begin(), r.end());
  }
  return o;
}

// The same guardians in the current layout: logins 2i-1 and 2i, contact i.
std::vector<uint8_t> SectionCourante() {
  essai::TOctets o;
  o.Cardinal32(kResponsables).Cardinal32(kResponsables);
  for (Cardinal i = 1; i <= kResponsables; ++i) {
    o.Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(i);
    o.Chaine(("Responsable " + Numero(i)).c_str()).Chaine("\xC3\x89lise Anne");
    o.Cardinal32(0).Cardinal32(0).Cardinal32(0).Cardinal32(i * 3).Octet(0).Octet(0);
    o.Cardinal32(2).Cardinal32(1).Cardinal32(1);
    o.Cardinal32(2 * i - 1).Cardinal32(2 * i).Cardinal32(0).Cardinal32(i);
  }
  return o.V;
}

const std::vector<uint8_t>& Ancienne() {
  static const std::vector<uint8_t> o = SectionAncienne();
  return o;
}
const std::vector<uint8_t>& Courante() {
  static const std::vector<uint8_t> o = SectionCourante();
  return o;
}

// The rows the old reading makes, made beforehand for the current side.
struct TLignesCreees {
  std::vector<ms::TypeCoordonnees> Contacts;
  std::vector<ms::TypeAuthentifiant> Logins;
  TLignesCreees() {
    Contacts.reserve(kResponsables);
    Logins.reserve(2 * kResponsables);
    for (Cardinal i = 1; i <= kResponsables; ++i) {
      ms::TypeCoordonnees c;
      c.Ident = i;
      c.Adresse1 = U16(Numero(i) + " rue des Lilas");
      c.CodePostal = u"69002";
      c.NumeroVille = 1;
      c.EMail = U16("resp" + Numero(i) + "@exemple.fr");
      c.EMailAutorise = true;
      c.TelephoneFixe = u"04 72 00 00 00";
      c.TelephonePortable.Indicatif = u"+33";
      c.TelephonePortable.Numero = u"6 11 22 33 44";
      c.SMSAutorise = true;
      Contacts.push_back(c);
      ms::TypeAuthentifiant a;
      a.Ident = 2 * i - 1;
      a.GenreConnexion = ms::TypeGenreConnexion::GConnex_Resp;
      a.Login = LoginPrincipal(i);
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"ROSE");
      a.MasquerMDP = true;
      Logins.push_back(a);
      a.Ident = 2 * i;
      a.GenreAuthentifiant = ms::TypeGenreAuthentifiant::GAut_ENT;
      a.Login = LoginENT(i);
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
      Logins.push_back(a);
    }
  }
};

struct TBase {
  explicit TBase(const core::TypeVersion& AVersion) : E(P::Tzq_VELMARE, AVersion) {
    Contacts = core::CreerRef<essai::TServiceCoordonneesEssai>(E.Base.Coordonnees, false);
    Logins = core::CreerRef<essai::TServiceAuthentifiantEssai>(E.Base.Authentifiants, false);
    E.Base.Recenser<mc::IServiceCoordonnees>(Contacts);
    E.Base.Recenser<mc::IServiceAuthentifiant>(Logins);
    Vider();
  }
  // The town every contact names, made once by the first old row otherwise.
  void Vider() {
    E.Base.Responsables->Vider();
    E.Base.Coordonnees->Vider();
    E.Base.Coordonnees->SetCompteurIdent(0);
    E.Base.Authentifiants->Vider();
    E.Base.Authentifiants->SetCompteurIdent(0);
    E.Base.Villes->Vider();
    ms::TypeVille v;
    v.Ident = 1;
    v.Libelle = u"Lyon";
    E.Base.Creer(E.Base.Villes, v);
  }
  bool Verifier() {
    auto& b = E.Base;
    if (b.Responsables->NombreArticles() != static_cast<core::Integer>(kResponsables) ||
        b.Coordonnees->NombreArticles() != static_cast<core::Integer>(kResponsables) ||
        b.Authentifiants->NombreArticles() != static_cast<core::Integer>(2 * kResponsables) ||
        b.Villes->NombreArticles() != 1)
      return false;
    const ms::TypeResponsable* r = b.Responsables->Lire(b.Responsables->IdentEnNumero(kResponsables));
    if (!r || r->Nom != Nom(kResponsables) || r->NumeroCoordonnees == 0 || r->NumeroAuthentifiantENT == 0) return false;
    const ms::TypeAuthentifiant* a = b.Authentifiants->Lire(r->NumeroAuthentifiantENT);
    const ms::TypeCoordonnees* c = b.Coordonnees->Lire(r->NumeroCoordonnees);
    return a && c && core::LoginsCryptesEgaux(a->Login, LoginENT(kResponsables)) && c->NumeroVille == 1 &&
           c->EMail == U16("resp" + Numero(kResponsables) + "@exemple.fr");
  }
  essai::TPersonnesEssai E;
  TRef<essai::TServiceCoordonneesEssai> Contacts;
  TRef<essai::TServiceAuthentifiantEssai> Logins;
};

void BM_ResponsablesVLQAvant12_AvecCreations(benchmark::State& AEtat) {
  const auto& octets = Ancienne();
  TBase b(kVersionAncienne);
  String erreur;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    b.Vider();
    AEtat.ResumeTiming();
    erreur = b.E.Lire(u"RESPONSABLE", octets);
  }
  if (!erreur.empty() || !b.Verifier()) AEtat.SkipWithError("rows differ");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kResponsables);
}
BENCHMARK(BM_ResponsablesVLQAvant12_AvecCreations)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResponsablesCourant_CreerCSPuisLecture(benchmark::State& AEtat) {
  const auto& octets = Courante();
  static const TLignesCreees lignes;
  TBase b(kVersionCourante);
  String erreur;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    b.Vider();
    AEtat.ResumeTiming();
    auto& x = b.E.Base;
    for (ms::TypeCoordonnees c : lignes.Contacts) x.Coordonnees->CreerCS(c);
    for (ms::TypeAuthentifiant a : lignes.Logins) x.Authentifiants->CreerCS(a);
    erreur = b.E.Lire(u"RESPONSABLE", octets);
  }
  if (!erreur.empty() || !b.Verifier()) AEtat.SkipWithError("rows differ");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kResponsables);
}
BENCHMARK(BM_ResponsablesCourant_CreerCSPuisLecture)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
