#include "app/options/SauvegardeurXML.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "core/ExceptionsRTL.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

namespace app::options {

using core::String;
using core::StringView;
using model::params::TProprietes;
using K = TProprietes::TypeTypeProp;

namespace {

// Element names by kind number.
constexpr const char16_t* kNomsGenres[] = {u"Integer", u"Cardinal", u"Int64",      u"Extended", u"String",
                                           u"Boolean", u"Proprietes", u"Set",      u"Blob",     u"TDateTime"};

std::string Ascii(StringView t) {
  std::string s;
  for (char16_t c : t) s.push_back(c < 128 ? static_cast<char>(c) : '?');
  return s;
}

[[noreturn]] void ErreurConversion(StringView val, const char* genre) {
  throw core::EConvertError("'" + platform::U8(val) + "' n'est pas une valeur " + genre + " correcte");
}

template <typename T>
T LireEntier(const platform::NoeudXml& e, const char* genre) {
  const String val = e.AttributOu(u"val", u"");
  const std::string s = Ascii(val);
  const char* debut = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  T v{};
  const auto [fin, ec] = std::from_chars(debut, s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || fin != s.data() + s.size()) ErreurConversion(val, genre);
  return v;
}

long double LireFlottant(const platform::NoeudXml& e) {
  const String val = e.AttributOu(u"val", u"");
  const std::string s = Ascii(val);
  const char* debut = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  long double v = 0;
  const auto [fin, ec] = std::from_chars(debut, s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || fin != s.data() + s.size()) ErreurConversion(val, "flottante");
  return v;
}

bool LireBooleen(const platform::NoeudXml& e) {
  const String val = e.AttributOu(u"val", u"");
  std::string s = Ascii(val);
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (s == "true") return true;
  if (s == "false") return false;
  return LireEntier<core::Int64>(e, "booléenne") != 0;
}

// Pairs of hexadecimal digits into at most AMax bytes (odd length rounded down).
std::vector<core::Byte> LireHex(StringView t, size_t AMax) {
  const std::string s = Ascii(t.substr(0, std::min(t.size() / 2, AMax) * 2));
  const auto octets = platform::DepuisHexa(s);
  if (!octets) ErreurConversion(t, "hexadécimale");
  return std::vector<core::Byte>(octets->begin(), octets->end());
}

String EcrireHex(const core::Byte* p, size_t n) { return platform::U16(platform::EnHexa(p, n, true)); }

template <typename T>
String Decimal(T v) {
  return platform::U16(std::to_string(v));
}

std::unique_ptr<TProprietes::TValeurProp> Valeur(TProprietes::TypeValeurProp v) {
  return std::make_unique<TProprietes::TValeurProp>(std::move(v));
}

// Options nest a few levels. A file is refused beyond this many, counting
// nested elements and the names of a dotted path alike: reading it and then
// writing, walking or comparing the tree all go by recursion.
constexpr size_t kProfondeurMax = 256;

size_t NombreNiveaux(StringView ANom) { return 1 + static_cast<size_t>(std::count(ANom.begin(), ANom.end(), u'.')); }

void LireNiveau(TProprietes& AProprietes, const platform::NoeudXml& ANode, size_t AProfondeur);

}  // namespace

String FlottantEnTexte(long double v) {
  char b[64];
  const auto [fin, ec] = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 15);
  if (ec != std::errc()) return u"0";
  String r;
  for (const char* p = b; p != fin; ++p) r.push_back(static_cast<char16_t>(*p == 'e' ? 'E' : *p));
  return r;
}

void TSauvegardeurXML::Ecrire(const TProprietes& AProprietes) {
  for (core::Integer i = 0; i < AProprietes.NbProprietes(); ++i) {
    String nom;
    TProprietes::TypeValeurProp v;
    AProprietes.GetPropNumero(i, nom, v);
    const auto genre = v.TypeProp();
    platform::NoeudXml e = FNode.AjouterEnfant(kNomsGenres[static_cast<int>(genre)]);
    String val;
    switch (genre) {
      case K::tvInteger: val = Decimal(std::get<0>(v.Contenu)); break;
      case K::tvCardinal: val = Decimal(std::get<1>(v.Contenu)); break;
      case K::tvInt64: val = Decimal(std::get<2>(v.Contenu)); break;
      case K::tvExtended: val = FlottantEnTexte(std::get<3>(v.Contenu)); break;
      case K::tvString: e.FixerTexte(std::get<4>(v.Contenu)); break;
      case K::tvBoolean: val = std::get<5>(v.Contenu) ? u"-1" : u"0"; break;
      case K::tvProprietes:
        if (const TProprietes* sous = std::get<6>(v.Contenu)) EcrireXML(*sous, e);
        break;
      case K::tvSet: {
        core::Byte image[TProprietes::TypeByteSet::kOctets];
        std::get<7>(v.Contenu).VersOctets(image);
        e.FixerTexte(EcrireHex(image, sizeof image));
        break;
      }
      case K::tvBlob: {
        const auto& blob = std::get<8>(v.Contenu);
        if (!blob.empty()) e.FixerTexte(EcrireHex(blob.data(), blob.size()));
        break;
      }
      case K::tvTDateTime: val = FlottantEnTexte(std::get<9>(v.Contenu)); break;
    }
    e.FixerAttribut(u"nom", nom);
    if (!val.empty()) e.FixerAttribut(u"val", val);
  }
}

bool TSauvegardeurXML::Lire(TProprietes& AProprietes) {
  LireNiveau(AProprietes, FNode, 0);
  return true;
}

namespace {

// The children of ANode into AProprietes, which sits AProfondeur levels down.
void LireNiveau(TProprietes& AProprietes, const platform::NoeudXml& ANode, size_t AProfondeur) {
  AProprietes.Vider();
  for (const platform::NoeudXml& e : ANode.Enfants()) {
    const String genre = e.Nom();
    int k = 0;
    while (k < 10 && genre != kNomsGenres[k]) ++k;
    if (k == 10) throw EExceptionSauvegardeurXML("Tag de type inconnu : " + platform::U8(genre));
    const String nom = e.AttributOu(u"nom", u"");
    const size_t profondeur = AProfondeur + NombreNiveaux(nom);
    if (profondeur > kProfondeurMax)
      throw EExceptionSauvegardeurXML("Propriétés imbriquées sur plus de " + std::to_string(kProfondeurMax) +
                                      " niveaux");
    std::unique_ptr<TProprietes::TValeurProp> valeur;
    switch (static_cast<K>(k)) {
      case K::tvInteger: valeur = Valeur(LireEntier<core::Integer>(e, "entière")); break;
      // Read in 64 bits, kept in 32.
      case K::tvCardinal:
        valeur = Valeur(static_cast<core::Cardinal>(LireEntier<core::Int64>(e, "entière")));
        break;
      case K::tvInt64: valeur = Valeur(LireEntier<core::Int64>(e, "entière")); break;
      case K::tvExtended: valeur = Valeur(LireFlottant(e)); break;
      case K::tvString: valeur = Valeur(e.Texte()); break;
      case K::tvBoolean: valeur = Valeur(LireBooleen(e)); break;
      case K::tvProprietes: {
        auto sous = std::make_unique<TProprietes>();
        LireNiveau(*sous, e, profondeur);
        valeur = std::make_unique<TProprietes::TValeurProp>(std::move(sous));
        break;
      }
      case K::tvSet: {
        core::Byte image[TProprietes::TypeByteSet::kOctets] = {};
        const auto octets = LireHex(e.Texte(), sizeof image);
        std::copy(octets.begin(), octets.end(), image);
        valeur = Valeur(TProprietes::TypeByteSet::DepuisOctets(image));
        break;
      }
      case K::tvBlob: {
        const String t = e.Texte();
        valeur = Valeur(TProprietes::TypeBlob(LireHex(t, t.size() / 2)));
        break;
      }
      case K::tvTDateTime: valeur = Valeur(static_cast<core::TDateTime>(LireFlottant(e))); break;
    }
    AProprietes.SetValeur(nom, std::move(valeur), false);
  }
}

}  // namespace

void TSauvegardeurXML::EcrireXML(const TProprietes& AProprietes, platform::NoeudXml ANode) {
  TSauvegardeurXML(ANode).Ecrire(AProprietes);
}

bool TSauvegardeurXML::LireXML(TProprietes& AProprietes, platform::NoeudXml ANode) {
  return TSauvegardeurXML(ANode).Lire(AProprietes);
}

bool TSauvegardeurXML::MettreAJourXML(TProprietes& AReference, platform::NoeudXml ANode, TProprietes* AInconnues) {
  return TSauvegardeurXML(ANode).MettreAJour(AReference, AInconnues);
}

}  // namespace app::options
