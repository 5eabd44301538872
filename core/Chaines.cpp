#include "core/Chaines.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/PagesCode.h"
#include "platform/Texte.h"

namespace core {

Integer TMethodesChaine::PositionDernierCaractere(char16_t AChar, StringView AChaine) {
  const size_t p = AChaine.rfind(AChar);
  return p == StringView::npos ? 0 : static_cast<Integer>(p) + 1;
}

Integer TMethodesChaine::PositionDerniereChaine(StringView ASousChaine, StringView AChaine) {
  if (ASousChaine.empty()) return static_cast<Integer>(AChaine.size()) + 1;
  const size_t p = AChaine.rfind(ASousChaine);
  return p == StringView::npos ? 0 : static_cast<Integer>(p) + 1;
}

Integer TMethodesChaine::PositionDernierBlanc(StringView AChaine) { return PositionDernierCaractere(u' ', AChaine); }

bool TMethodesChaine::CaracteresIdentiques(char16_t AChar1, char16_t AChar2) {
  return platform::ComparerSansCasse(StringView(&AChar1, 1), StringView(&AChar2, 1)) == 0;
}

void TMethodesChaine::CopierEtBourrerDeBlancs(StringView ASource, String& ADestination, Integer ATailleMax) {
  ADestination.assign(ASource);
  if (ATailleMax > 0 && ADestination.size() < static_cast<size_t>(ATailleMax))
    ADestination.append(static_cast<size_t>(ATailleMax) - ADestination.size(), u' ');
}

void TMethodesChaine::EnleverCaracteres(String& AChaine, StringView AIndesires) {
  std::erase_if(AChaine, [&](char16_t c) { return AIndesires.find(c) != StringView::npos; });
}

void TMethodesChaine::RemplacerCaracteres(String& AChaine, StringView AIndesires, StringView ANouvelleChaine) {
  for (char16_t c : AIndesires) {
    String r;
    r.reserve(AChaine.size());
    for (char16_t x : AChaine) {
      if (x == c)
        r.append(ANouvelleChaine);
      else
        r.push_back(x);
    }
    AChaine = std::move(r);
  }
}

std::vector<String> TMethodesChaine::Split(StringView AChaine, StringView ASep, Integer AMaxSplit) {
  std::vector<String> r;
  if (AMaxSplit == 0) return r;
  size_t pos = 0;
  for (;;) {
    const size_t p = ASep.empty() ? StringView::npos : AChaine.find(ASep, pos);
    if (AMaxSplit == 1 || p == StringView::npos) {
      r.emplace_back(AChaine.substr(pos));
      return r;
    }
    r.emplace_back(AChaine.substr(pos, p - pos));
    pos = p + ASep.size();
    --AMaxSplit;
  }
}

String TMethodesChaine::Join(StringView ASeparateur, const std::vector<String>& AChaines) {
  String r;
  for (size_t i = 0; i < AChaines.size(); ++i) {
    if (i > 0) r.append(ASeparateur);
    r.append(AChaines[i]);
  }
  return r;
}

void TMethodesChaine::EnleverCaracteresNonNumerique(String& AChaine) {
  std::erase_if(AChaine, [](char16_t c) { return !EstUnChiffre(c); });
}

void TMethodesChaine::RemplacerRetoursChariot(String& AChaine, StringView ARemplacement) {
  if (AChaine.find(u"\r\n") == String::npos) return;
  AChaine = Join(ARemplacement, Split(AChaine, u"\r\n"));
}

String TMethodesChaine::RemplacerEnPosition(StringView AChaine, StringView APos, StringView AAjout) {
  const size_t p = AChaine.find(APos);
  String r(p == StringView::npos ? AChaine : AChaine.substr(0, p));
  r.append(AAjout);
  return r;
}

namespace {
bool EstBlanc(char16_t c) { return c == u' ' || c == u'\t'; }
}  // namespace

Integer TMethodesChaine::CompterEtEnleverLesBlancsAuDebut(String& AChaine) {
  size_t n = 0;
  while (n < AChaine.size() && EstBlanc(AChaine[n])) ++n;
  AChaine.erase(0, n);
  return static_cast<Integer>(n);
}

Integer TMethodesChaine::CompterEtEnleverLesBlancsALaFin(String& AChaine) {
  size_t n = 0;
  while (n < AChaine.size() && EstBlanc(AChaine[AChaine.size() - 1 - n])) ++n;
  AChaine.resize(AChaine.size() - n);
  return static_cast<Integer>(n);
}

Integer TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(String& AChaine) {
  const Integer debut = CompterEtEnleverLesBlancsAuDebut(AChaine);
  return debut + CompterEtEnleverLesBlancsALaFin(AChaine);
}

void TMethodesChaine::Masquer(String& AChaine, char16_t AMasque) { std::fill(AChaine.begin(), AChaine.end(), AMasque); }

String TMethodesChaine::ExtraireChaineDelim(String& AListe, char16_t ADelim) {
  return ExtraireChaineDelim(AListe, StringView(&ADelim, 1));
}

String TMethodesChaine::ExtraireChaineDelim(String& AListe, StringView ADelim) {
  if (AListe.empty()) return String();
  const size_t p = ADelim.empty() ? String::npos : AListe.find(ADelim);
  if (p == String::npos) {
    String r = std::move(AListe);
    AListe.clear();
    return r;
  }
  String r = AListe.substr(0, p);
  AListe.erase(0, p + ADelim.size());
  return r;
}

bool TMethodesChaine::EstUnChiffre(char16_t ACar) { return ACar >= u'0' && ACar <= u'9'; }

bool TMethodesChaine::FiltrerCaractere(char16_t ACar, StringView AFiltre) {
  return AFiltre.find(ACar) != StringView::npos;
}

void TMethodesChaine::AjouterNouvelleLigne(String& AChaine, StringView ANouvelleLigne) {
  if (!AChaine.empty()) AChaine.append(u"\r\n");
  AChaine.append(ANouvelleLigne);
}

int ComparerSansCasseNiAccents(StringView A, StringView B) { return platform::ComparerSansCasseNiAccents(A, B); }

namespace {

class EncodagePage final : public TEncodageTexte {
 public:
  EncodagePage(platform::PageCode page, bool standard) : FPage(page), FStandard(standard) {}
  std::string VersOctets(StringView s) const override { return platform::EncoderPageCode(s, FPage); }
  String DepuisOctets(std::string_view o) const override { return platform::DecoderPageCode(o, FPage); }
  bool EstStandard() const override { return FStandard; }

 private:
  platform::PageCode FPage;
  bool FStandard;
};

class EncodageAscii final : public TEncodageTexte {
 public:
  std::string VersOctets(StringView s) const override {
    const String a = platform::VersAscii(s);
    return std::string(a.begin(), a.end());
  }
  String DepuisOctets(std::string_view o) const override {
    String r;
    r.reserve(o.size());
    for (char c : o) r.push_back(static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?');
    return r;
  }
};

class EncodageUtf8 final : public TEncodageTexte {
 public:
  std::string VersOctets(StringView s) const override { return platform::Utf16VersUtf8(s); }
  String DepuisOctets(std::string_view o) const override { return platform::Utf8VersUtf16(o); }
  std::string Preambule() const override { return "\xEF\xBB\xBF"; }
};

class EncodageUtf16 final : public TEncodageTexte {
 public:
  explicit EncodageUtf16(bool grandBoutiste) : FGrand(grandBoutiste) {}
  std::string VersOctets(StringView s) const override {
    std::string r;
    r.reserve(s.size() * 2);
    for (char16_t c : s) {
      const char fort = static_cast<char>(c >> 8), faible = static_cast<char>(c & 0xFF);
      r.push_back(FGrand ? fort : faible);
      r.push_back(FGrand ? faible : fort);
    }
    return r;
  }
  String DepuisOctets(std::string_view o) const override {
    String r;
    r.reserve(o.size() / 2);
    for (size_t i = 0; i + 1 < o.size(); i += 2) {
      const auto a = static_cast<uint8_t>(o[i]), b = static_cast<uint8_t>(o[i + 1]);
      r.push_back(static_cast<char16_t>(FGrand ? (a << 8) | b : (b << 8) | a));
    }
    return r;
  }
  std::string Preambule() const override { return FGrand ? "\xFE\xFF" : "\xFF\xFE"; }

 private:
  bool FGrand;
};

}  // namespace

PEncodageTexte TEncodageTexte::Defaut() {
  static const PEncodageTexte e = std::make_shared<EncodagePage>(platform::PageCode::Ansi1252, true);
  return e;
}
PEncodageTexte TEncodageTexte::ASCII() {
  static const PEncodageTexte e = std::make_shared<EncodageAscii>();
  return e;
}
PEncodageTexte TEncodageTexte::UTF8() {
  static const PEncodageTexte e = std::make_shared<EncodageUtf8>();
  return e;
}
PEncodageTexte TEncodageTexte::Unicode() {
  static const PEncodageTexte e = std::make_shared<EncodageUtf16>(false);
  return e;
}
PEncodageTexte TEncodageTexte::BigEndianUnicode() {
  static const PEncodageTexte e = std::make_shared<EncodageUtf16>(true);
  return e;
}
PEncodageTexte TEncodageTexte::PageCode(Integer APage) {
  if (APage == 1252) return std::make_shared<EncodagePage>(platform::PageCode::Ansi1252, false);
  if (APage == 850) return std::make_shared<EncodagePage>(platform::PageCode::Oem850, false);
  return nullptr;
}

void LibererEncodage(PEncodageTexte& AEncodage) { AEncodage.reset(); }

Integer DetecterEncodage(std::string_view ABuffer, PEncodageTexte& AEncodage, const PEncodageTexte& ADefaut) {
  for (const PEncodageTexte& e : {TEncodageTexte::UTF8(), TEncodageTexte::Unicode(), TEncodageTexte::BigEndianUnicode()}) {
    const std::string p = e->Preambule();
    if (ABuffer.substr(0, p.size()) == p) {
      AEncodage = e;
      return static_cast<Integer>(p.size());
    }
  }
  AEncodage = ADefaut ? ADefaut : TEncodageTexte::Defaut();
  return 0;
}

String ConvertirParEncodage(StringView AChaine, const TEncodageTexte& AEncodage) {
  return AEncodage.DepuisOctets(AEncodage.VersOctets(AChaine));
}

String NomDeFichierValide(StringView AChaine) {
  String r = ConvertirParEncodage(AChaine, *TEncodageTexte::ASCII());
  std::replace(r.begin(), r.end(), u' ', u'_');
  TMethodesChaine::EnleverCaracteres(r, u"?*,\"~/\\<>:|");
  return r;
}

}  // namespace core
