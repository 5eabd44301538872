#include "core/Domaine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "core/Calendrier.h"
#include "core/Chaines.h"
#include "core/ExceptionsRTL.h"
#include "core/Serialisation.h"
#include "core/Heures.h"
#include "platform/Horloge.h"

namespace core {
namespace {

String Decimal(Int64 n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

Int64 Jour(TDateTime d) { return static_cast<Int64>(std::trunc(d)); }

UInt64 Plage(Integer a, Integer b) {
  // Bits a..b within 1..52.
  if (a < 1) a = 1;
  if (b > 52) b = 52;
  if (b < a) return 0;
  const UInt64 haut = (b >= 63) ? ~0ull : ((1ull << (b + 1)) - 1);
  return haut & ~((1ull << a) - 1);
}

// Bracketed text of the set bits 1..APlusGrand, each number written by AEcrire.
template <typename Fn>
String TexteCrochets(UInt64 image, Integer APlusGrand, Fn&& AEcrire) {
  String r = u"[";
  bool premier = true;
  Integer w = 1;
  while (w <= APlusGrand) {
    if (!((image >> w) & 1)) {
      ++w;
      continue;
    }
    Integer fin = w;
    while (fin + 1 <= APlusGrand && ((image >> (fin + 1)) & 1)) ++fin;
    if (!premier) r += u",";
    premier = false;
    r += AEcrire(w);
    if (fin > w) r += u".." + AEcrire(fin);
    w = fin + 1;
  }
  return r + u"]";
}

bool LireEntier(StringView s, Integer& v) {
  try {
    v = ChaineEnEntier(s);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

UInt64 TypeDomaine::Image() const {
  if constexpr (std::endian::native == std::endian::little) {
    UInt64 v;
    std::memcpy(&v, this, 8);
    return v;
  } else {
    UInt64 v = 0;
    for (int i = 6; i >= 0; --i) v = (v << 8) | FSemaines[i];
    return v | (static_cast<UInt64>(FEmpty) << 56);
  }
}

TypeDomaine TypeDomaine::DepuisImage(UInt64 AImage) {
  TypeDomaine d;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(static_cast<void*>(&d), &AImage, 8);
  } else {
    for (int i = 0; i < 7; ++i) d.FSemaines[i] = static_cast<Byte>(AImage >> (8 * i));
    d.FEmpty = static_cast<Byte>(AImage >> 56);
  }
  return d;
}

void TypeDomaine::Copier(TypeDomaine& ADestination, const TypeDomaine& ASource) {
  for (int i = 0; i < 7; ++i) ADestination.FSemaines[i] = ASource.FSemaines[i];
}

void TypeDomaine::Affecter(TypeDomaine& ADestination, const TypeDomaine& ASource) {
  for (Byte& b : ADestination.FSemaines) b = 0;
  Copier(ADestination, ASource);
}

void TypeDomaine::Inclure(Integer ASemaine) {
  if (ASemaine < 0 || ASemaine > 55) return;
  FSemaines[ASemaine / 8] = static_cast<Byte>(FSemaines[ASemaine / 8] | (1u << (ASemaine % 8)));
}

void TypeDomaine::Exclure(Integer ASemaine) {
  if (ASemaine < 0 || ASemaine > 55) return;
  FSemaines[ASemaine / 8] = static_cast<Byte>(FSemaines[ASemaine / 8] & ~(1u << (ASemaine % 8)));
}

void TypeDomaine::InclurePlage(Integer ADebut, Integer AFin) {
  *this = DepuisImage((ImageMasquee() | Plage(ADebut, AFin)));
}

Integer TypeDomaine::NombreSemaines() const { return std::popcount(ImageMasquee()); }

Integer TypeDomaine::PremiereSemaine() const { return TMethodesDomaine::ChercherLaPremiereSemaine(*this); }

String TypeDomaine::VersChaine() const {
  return TexteCrochets(Image() & 0x00FFFFFFFFFFFFFFull, 53, [](Integer w) { return Decimal(w); });
}

bool TypeDomaine::DepuisChaine(StringView AChaine) {
  *this = Vide();
  if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
  const StringView dedans = AChaine.substr(1, AChaine.size() - 2);
  if (dedans.empty()) return true;
  for (const String& morceau : TMethodesChaine::Split(dedans, u",")) {
    const size_t p = morceau.find(u"..");
    Integer a, b;
    if (p == String::npos) {
      if (!LireEntier(morceau, a) || a < 1 || a > 52) return false;
      Inclure(a);
    } else {
      if (!LireEntier(StringView(morceau).substr(0, p), a) || !LireEntier(StringView(morceau).substr(p + 2), b) ||
          a < 1 || a > 52 || b < 1 || b > 52)
        return false;
      InclurePlage(a, b);
    }
  }
  return true;
}

TypeDomaineHebdomadaire TypeDomaine::Semaines() const {
  TypeDomaineHebdomadaire s;
  for (Integer w = 1; w <= 52; ++w)
    if (Contient(w)) s.Inclure(static_cast<Byte>(w));
  return s;
}

TypeDomaine TypeDomaine::DepuisSemaines(const TypeDomaineHebdomadaire& ASemaines) {
  TypeDomaine d;
  ASemaines.PourChaque([&](Byte w) { d.Inclure(w); });
  return d;
}

int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B) {
  const UInt64 a = A.ImageMasquee(), b = B.ImageMasquee();
  return a < b ? -1 : (a > b ? 1 : 0);
}

int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B) {
  const UInt64 x = A.ImageMasquee() ^ B.ImageMasquee();
  if (x == 0) return 0;
  const int w = std::countr_zero(x);
  return ((A.ImageMasquee() >> w) & 1) ? -1 : 1;
}

int TComparerDomaine::ComparerDomaines(const void* A, const void* B) {
  return core::ComparerDomaines(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
}

int TComparerDomaine::ComparerDomainesCompat(const void* A, const void* B) {
  return core::ComparerDomainesCompat(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
}

Integer TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormatter) {
  auto* d = static_cast<TypeDomaine*>(AContenu);
  switch (AMode) {
    case TypeModeSerialisation::mSerialise:
      return AFormatter.WriteInt64(static_cast<Int64>(d->Image()));
    case TypeModeSerialisation::mDeserialise: {
      Int64 v = static_cast<Int64>(d->Image());
      const Integer r = AFormatter.ReadInt64(v);
      *d = TypeDomaine::DepuisImage(static_cast<UInt64>(v));
      return r;
    }
  }
  return 0;
}

String TStringReprDomaine::ToStringRepr(const void* AValeur) {
  return static_cast<const TypeDomaine*>(AValeur)->VersChaine();
}

bool TStringReprDomaine::FromStrinRepr(void*, const String&) { return false; }

const TStringReprDecl TStringReprDomaine::Decl{&TStringReprDomaine::ToStringRepr, &TStringReprDomaine::FromStrinRepr};

const TDescriptionType& QuorvelDescriptionDe(TypeDomaine*) {
  static const TDescriptionType d = [] {
    TDescriptionType r = description::Record("TypeDomaine", sizeof(TypeDomaine));
    r.Champs.push_back({u"FSemaines", nullptr, 0});
    r.Champs.push_back({u"FEmpty", DescriptionSiConnue<Byte>(), 7});
    r.AttributComparateur = TComparerDomaine::GetComparateur();
    r.AttributSerialiseur = TSerializerDomaine::GetSerialiseur();
    r.AttributStringRepr = &TStringReprDomaine::Decl;
    return r;
  }();
  return d;
}

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  Integer d, f;
  bool complet;
  Decomposer(ADomaine, d, f, complet);
  return complet;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  const Integer d = ChercherLaPremiereSemaine(ADomaine), f = ChercherLaDerniereSemaine(ADomaine);
  if (d == 0) return;
  ADomaine.InclurePlage(d, f);
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine w = ADomaine;
  while (!w.EstVide()) {
    Integer d, f;
    bool quinzaine;
    EstEnQuinzaine(w, d, f, quinzaine);
    if (quinzaine) ADomaine.InclurePlage(d, f);
    SupprimerLesSemaines(d, f, w);
  }
}

void TMethodesDomaine::SupprimerLesSemaines(Integer ADebut, Integer AFin, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine::DepuisImage(ADomaine.ImageMasquee() & ~Plage(ADebut, AFin));
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = TypeDomaine::DepuisImage((ADomaine.Image() ^ AMasque.Image()) & TypeDomaine::kMasque);
}

Integer TMethodesDomaine::ChercherLaPremiereSemaine(const TypeDomaine& ADomaine) {
  const UInt64 v = ADomaine.Image() & 0x00FFFFFFFFFFFFFEull;  // bits 1..55
  return v == 0 ? 0 : std::countr_zero(v);
}

Integer TMethodesDomaine::ChercherLaDerniereSemaine(const TypeDomaine& ADomaine) {
  const UInt64 v = ADomaine.ImageMasquee();
  return v == 0 ? 0 : 63 - std::countl_zero(v);
}

Integer TMethodesDomaine::ChercherLaIemeSemaine(const TypeDomaine& ADomaine, Integer AIeme) {
  if (AIeme < 1) return 0;
  Integer n = 0;
  for (Integer w = 1; w <= 52; ++w)
    if (ADomaine.Contient(w) && ++n == AIeme) return w;
  return 0;
}

Integer TMethodesDomaine::CompterSemaines(const TypeDomaine& ADomaine) { return ADomaine.NombreSemaines(); }

Integer TMethodesDomaine::RangSemaine(Integer ASemaine, const TypeDomaine& ADomaine) {
  const Integer s = std::min<Integer>(ASemaine, 52);
  const Integer dedans = std::popcount(ADomaine.ImageMasquee() & Plage(1, s));
  if (ADomaine.Contient(ASemaine) && ASemaine >= 1 && ASemaine <= 52) return dedans;
  return std::max<Integer>(ASemaine, 0) - dedans;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return static_cast<Int64>(ADomaine1.Image()) > static_cast<Int64>(ADomaine2.Image());
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombreSemaines) {
  TypeDomaine r;
  Integer n = 0;
  for (Integer w = 1; w <= 52 && n < ANombreSemaines; ++w)
    if (ADomaine.Contient(w)) {
      r.Inclure(w);
      ++n;
    }
  return r;
}

void TMethodesDomaine::Decomposer(const TypeDomaine& ADomaine, Integer& ADebut, Integer& AFin, bool& AEstComplet) {
  const UInt64 v = ADomaine.ImageMasquee();
  if (v == 0) {
    ADebut = AFin = 0;
    AEstComplet = false;
    return;
  }
  ADebut = std::countr_zero(v);
  AFin = ADebut;
  while (AFin < 52 && ((v >> (AFin + 1)) & 1)) ++AFin;
  AEstComplet = (v & ~Plage(ADebut, AFin)) == 0;
}

void TMethodesDomaine::Decomposer(const TypeDomaine& ADomaine, Integer& ADebut, Integer& AFin) {
  bool complet;
  Decomposer(ADomaine, ADebut, AFin, complet);
}

bool TMethodesDomaine::Etendre(Integer ANombreSemainesAvant, Integer ANombreSemainesApres,
                               const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu) {
  TypeDomaine e, w = ADomaine;
  for (;;) {
    if (w.EstVide()) break;
    Integer d, f;
    bool dernier;
    Decomposer(w, d, f, dernier);
    d = (d - ANombreSemainesAvant >= 1) ? d - ANombreSemainesAvant : 1;
    f = std::min<Integer>(f + ANombreSemainesApres, 52);
    e.InclurePlage(d, f);
    w = TypeDomaine::DepuisImage(w.ImageMasquee() & ~e.ImageMasquee());
    if (dernier) break;
  }
  ADomaineEtendu = e;
  return TypeDomaine::Different(e, ADomaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, Integer& ADebut, Integer& AFin,
                                      bool& AEstEnQuinzaine) {
  AEstEnQuinzaine = false;
  Integer d, f;
  Decomposer(ADomaine, d, f);
  ADebut = d;
  AFin = f;
  if (d == 0 || f > d) return;
  TypeDomaine reste = ADomaine;
  SupprimerLesSemaines(d, d, reste);
  Integer precedent = d;
  for (;;) {
    Integer d2, f2;
    Decomposer(reste, d2, f2);
    if (d2 == 0 || d2 != f2 || d2 != precedent + 2) break;
    AEstEnQuinzaine = true;
    AFin = d2;
    precedent = d2;
    SupprimerLesSemaines(d2, d2, reste);
  }
}

void TMethodesDomaine::Alterner(bool AOnAllume, bool AAuDebut, Integer ANombre, Integer ASur, TypeDomaine& ADomaine) {
  const Integer premier = ChercherLaPremiereSemaine(ADomaine), dernier = ChercherLaDerniereSemaine(ADomaine);
  if (premier == 0) return;
  Integer c = 1;
  for (Integer w = premier; w <= dernier; ++w) {
    const bool choisie = AAuDebut ? c <= ANombre : c > ASur - ANombre;
    if (choisie) {
      if (AOnAllume)
        ADomaine.Inclure(w);
      else
        ADomaine.Exclure(w);
    }
    c = c == ASur ? 1 : c + 1;
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
  const Integer w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  TypeDomaine r;
  if (w <= 0) return r;
  if (w > 52) return AOnRemplit ? TypeDomaine::Plein() : r;
  if (!AOnRemplit)
    r.Inclure(w);
  else
    r.InclurePlage(1, ADateComprise ? w : w - 1);
  return r;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  Integer a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  Integer b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  TypeDomaine r;
  if (a < 1 || a > 52 || b < 1 || b > 52) return r;
  if (b < a) std::swap(a, b);
  r.InclurePlage(a, b);
  return r;
}

String TMethodesDomaine::TraceDebug(const Byte* AEnsemble, Integer APlusGrand) {
  // Read only the bytes that hold elements 0..APlusGrand.
  const Integer n = std::clamp<Integer>(APlusGrand, 0, 63);
  UInt64 image = 0;
  for (Integer i = 0; i <= n / 8; ++i) image |= static_cast<UInt64>(AEnsemble[i]) << (8 * i);
  return TexteCrochets(image, n, [](Integer w) { return Decimal(w); });
}

String TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
  String r(52, u'0');
  for (Integer w = 1; w <= 52; ++w)
    if (AValeur.Contient(w)) r[static_cast<size_t>(w - 1)] = u'1';
  return r;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(StringView AValeur) {
  TypeDomaine r;
  if (AValeur.size() < 52) return r;
  for (Integer w = 1; w <= 52; ++w)
    if (AValeur[static_cast<size_t>(w - 1)] != u'0') r.Inclure(w);
  return r;
}

String TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
  return TexteCrochets(ADomaine.Image() & 0x00FFFFFFFFFFFFFFull, 53, [&](Integer w) {
    return TMethodesCalendrier::NumeroSemaineEnChaine(w, APremiereDate, ACalendaire);
  });
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(StringView AValeur, bool ACalendaire, TDateTime APremiereDate) {
  TypeDomaine r;
  String texte(AValeur);
  TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(texte);
  if (texte.size() < 2 || texte.front() != u'[' || texte.find(u']') != texte.size() - 1) return r;
  const String dedans = texte.substr(1, texte.size() - 2);
  std::vector<Integer> nombres;
  if (!dedans.empty()) {
    for (const String& morceau : TMethodesChaine::Split(dedans, u",")) {
      const size_t p = morceau.find(u"..");
      Integer a, b;
      if (p == String::npos) {
        if (!LireEntier(morceau, a)) return r;
        b = a;
      } else if (!LireEntier(StringView(morceau).substr(0, p), a) ||
                 !LireEntier(StringView(morceau).substr(p + 2), b)) {
        return r;
      }
      // Bounds lie in 1..53; outside, the text is not one of ours.
      if (a < 1 || a > 53 || b < 1 || b > 53) return r;
      // From a to b, passing from 53 back to 1; a..a is the single number a.
      for (Integer n = a;; n = n == 53 ? 1 : n + 1) {
        nombres.push_back(n);
        if (n == b) break;
      }
    }
  }
  if (!ACalendaire) {
    for (Integer n : nombres)
      if (n >= 1 && n <= 52) r.Inclure(n);
    return r;
  }
  int annee, mois, jour;
  platform::DecoderDate(APremiereDate, annee, mois, jour);
  const Integer semaineF = TMethodesCalendrier::SemaineIso(APremiereDate);
  // ISO week numbers of F's calendar year: F may lie in the last week of the previous one.
  const Integer anneeIsoF = [&] {
    if (mois == 1 && semaineF >= 52) return annee - 1;
    if (mois == 12 && semaineF == 1) return annee + 1;
    return annee;
  }();
  for (Integer n : nombres) {
    const TDateTime lundi = TMethodesCalendrier::LundiSemaineIso(n < semaineF ? anneeIsoF + 1 : anneeIsoF, n);
    if (lundi < 0) continue;
    const Integer w = TMethodesCalendrier::NumeroSemaine(lundi, APremiereDate, false);
    if (w >= 1 && w <= 52) r.Inclure(w);
  }
  return r;
}

String TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                             bool AAvecSemainesCalendaires) {
  const Integer premiere = ChercherLaPremiereSemaine(ADomaine), derniere = ChercherLaDerniereSemaine(ADomaine);
  String r = String(u"semaine") + u" " +
             TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (derniere != premiere)
    r += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return r;
}

TypeDomaineMensuel TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine,
                                                                        TDateTime APremiereDate) {
  TypeDomaineMensuel r;
  int aF, mF, jF;
  platform::DecoderDate(APremiereDate, aF, mF, jF);
  for (Integer w = 1; w <= 52; ++w) {
    if (!ADomaine.Contient(w)) continue;
    int a, m, j;
    platform::DecoderDate(static_cast<double>(Jour(APremiereDate) + 7LL * (w - 1)), a, m, j);
    Integer rang = (a - aF) * 12 + m - mF + 1;
    if (w == 52 && rang == 1) rang = 13;
    if (rang >= 1 && rang <= 13) r.Inclure(static_cast<Byte>(rang));
  }
  return r;
}

TypeDomaineMensuel TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine,
                                                                                     TDateTime APremiereDate,
                                                                                     bool ASurSelection) {
  TypeDomaineMensuel r;
  if (ADomaine.EstVide()) return r;
  auto complet = [&](Integer a, Integer b) { return (ADomaine.ImageMasquee() & Plage(a, b)) == Plage(a, b); };
  if (ASurSelection) {
    Integer w = 1;
    while (w <= 52) {
      Integer a, b, mois, rang;
      TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(w, APremiereDate, a, b, mois, rang);
      if (a <= b && complet(a, b) && rang >= 1 && rang <= 13) r.Inclure(static_cast<Byte>(rang));
      w = std::max(b, w) + 1;  // always moves on
    }
    return r;
  }
  for (Integer rang = 1; rang <= 13; ++rang) {
    const TypeDomaine s = SemainesDuMois(rang, APremiereDate);
    if (s.EstVide()) continue;
    if ((ADomaine.ImageMasquee() & s.ImageMasquee()) == s.ImageMasquee()) r.Inclure(static_cast<Byte>(rang));
  }
  return r;
}

TypeDomaine TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& ADomaine,
                                                                  TDateTime APremiereDate) {
  TypeDomaine r;
  ADomaine.PourChaque([&](Byte rang) {
    r = TypeDomaine::DepuisImage(r.ImageMasquee() | SemainesDuMois(rang, APremiereDate).ImageMasquee());
  });
  return r;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(Integer AMois, TDateTime APremiereDate) {
  TypeDomaine r;
  if (AMois < 1 || AMois > 13) return r;
  Integer a, b;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, a, b, true);
  r.InclurePlage(a, b);
  return r;
}

Integer TMethodesDomaine::ChercherLePremierMois(const TypeDomaineMensuel& ADomaine) {
  for (Integer r = 1; r <= 13; ++r)
    if (ADomaine.Contient(static_cast<Byte>(r))) return r;
  return 0;
}

Integer TMethodesDomaine::ChercherLeDernierMois(const TypeDomaineMensuel& ADomaine) {
  for (Integer r = 13; r >= 1; --r)
    if (ADomaine.Contient(static_cast<Byte>(r))) return r;
  return 0;
}

Integer TMethodesDomaine::CompterMois(const TypeDomaineMensuel& ADomaine) {
  return static_cast<Integer>(ADomaine.Nombre());
}

Cardinal TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
  Cardinal v = 0;
  ADomaine.PourChaque([&](Byte r) { v |= 1u << (r - 1); });
  return v;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(Cardinal AValeur) {
  TypeDomaineMensuel r;
  for (Integer rang = 1; rang <= 13; ++rang)
    if ((AValeur >> (rang - 1)) & 1) r.Inclure(static_cast<Byte>(rang));
  return r;
}

}  // namespace core
