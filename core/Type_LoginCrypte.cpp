#include "core/Type_LoginCrypte.h"

#include <algorithm>
#include <ostream>

#include "core/Encodage.h"
#include "platform/Collation.h"

namespace core {

namespace {
bool BlocNul(const Byte* ABloc, Integer ATaille) {
  return std::all_of(ABloc, ABloc + ATaille, [](Byte b) { return b == 0; });
}

// The last login decoded on one side of the comparisons. A search compares
// one key with a row at each step: its key is decoded once. Matched byte for
// byte, so any other value is decoded.
class TDernierLogin {
 public:
  StringView Texte(const TypeLoginCrypte& ALogin) {
    if (!FValide || ALogin.FValeurCryptee != FBloc) {
      FBloc = ALogin.FValeurCryptee;
      FLongueur = LoginCrypteVersTexteDans(ALogin, FTexte);
      FValide = true;
    }
    return {FTexte, FLongueur};
  }

 private:
  std::array<Byte, kTailleLoginCrypte> FBloc;
  char16_t FTexte[kCaracteresLoginCrypte];
  size_t FLongueur = 0;
  bool FValide = false;
};

// The last login encoded on this thread, with the text its bytes decode to.
// A login computed for a new row is looked up, then indexed, right after it
// is encoded: both would decode it again. Matched byte for byte, like the
// cache above; a block of zeros never reaches it.
class TDernierCode {
 public:
  void Retenir(const TypeLoginCrypte& ALogin, StringView ATexte) {
    // What the decoder gives: the text cut to the capacity and at its first
    // zero character.
    const size_t n = std::min(ATexte.size(), kCaracteresLoginCrypte);
    FLongueur = static_cast<size_t>(std::find(ATexte.begin(), ATexte.begin() + n, u'\0') - ATexte.begin());
    std::copy_n(ATexte.begin(), FLongueur, FTexte);
    FBloc = ALogin.FValeurCryptee;
    FValide = true;
  }
  bool Texte(const TypeLoginCrypte& ALogin, char16_t* ADestination, size_t& ALongueur) const {
    if (!FValide || ALogin.FValeurCryptee != FBloc) return false;
    ALongueur = std::copy_n(FTexte, FLongueur, ADestination) - ADestination;
    return true;
  }

 private:
  std::array<Byte, kTailleLoginCrypte> FBloc;
  char16_t FTexte[kCaracteresLoginCrypte];
  size_t FLongueur = 0;
  bool FValide = false;
};

thread_local TDernierCode gDernierCode;

}  // namespace

namespace detail {

String DecoderBlocCode(const Byte* ABloc, Integer ATaille) {
  if (BlocNul(ABloc, ATaille)) return {};
  return DecoderChaine(ABloc, ATaille);
}

namespace {
String Masque(const void*) { return u"********"; }
bool DepuisTexte(void*, const String&) { return false; }
}  // namespace

const TStringReprDecl kReprMasquee{&Masque, &DepuisTexte};

}  // namespace detail

TypeLoginCrypte ChaineVersLoginCrypte(StringView AChaine) {
  TypeLoginCrypte r;
  // Every new row starts with the empty login: nothing to trim nor upper-case.
  if (AChaine.empty()) {
    CoderChaine(AChaine, r.FValeurCryptee.data(), kTailleLoginCrypte);
    return r;
  }
  // Trimmed of the blanks TMethodesChaine trims: spaces and tabs.
  const auto blanc = [](char16_t c) { return c == u' ' || c == u'\t'; };
  size_t debut = 0, fin = AChaine.size();
  while (debut < fin && blanc(AChaine[debut])) ++debut;
  while (fin > debut && blanc(AChaine[fin - 1])) --fin;
  const StringView texte = AChaine.substr(debut, fin - debut);
  // An ASCII login, nearly all, is upper-cased on the stack, as far as the
  // block holds it.
  if (std::all_of(texte.begin(), texte.end(), [](char16_t c) { return c < 0x80; })) {
    char16_t haut[kCaracteresLoginCrypte];
    const size_t n = std::min(texte.size(), kCaracteresLoginCrypte);
    std::transform(texte.begin(), texte.begin() + n, haut, [](char16_t c) {
      return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    });
    CoderChaine({haut, n}, r.FValeurCryptee.data(), kTailleLoginCrypte);
    gDernierCode.Retenir(r, {haut, n});
    return r;
  }
  const String haut = platform::EnMajuscules(texte);
  CoderChaine(haut, r.FValeurCryptee.data(), kTailleLoginCrypte);
  gDernierCode.Retenir(r, haut);
  return r;
}

size_t LoginCrypteVersTexteDans(const TypeLoginCrypte& ALogin, char16_t* ADestination) {
  const Byte* bloc = ALogin.FValeurCryptee.data();
  if (BlocNul(bloc, kTailleLoginCrypte)) return 0;
  size_t n;
  return gDernierCode.Texte(ALogin, ADestination, n) ? n : DecoderChaineDans(bloc, kTailleLoginCrypte, ADestination);
}

String LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) {
  return detail::DecoderBlocCode(ALogin.FValeurCryptee.data(), kTailleLoginCrypte);
}

Integer TComparerLoginCrypte::ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  if (A.FValeurCryptee == B.FValeurCryptee) return 0;
  thread_local TDernierLogin derniers[2];
  return platform::ComparerSansCasse(derniers[0].Texte(A), derniers[1].Texte(B));
}

TComparateur_ TComparerLoginCrypte::GetComparateur() {
  return [](const void* a, const void* b) -> int {
    return ComparerLoginsCryptes(*static_cast<const TypeLoginCrypte*>(a), *static_cast<const TypeLoginCrypte*>(b));
  };
}

Integer ComparerChainesCodees(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return TComparerLoginCrypte::ComparerLoginsCryptes(A, B);
}

bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return TComparerLoginCrypte::ComparerLoginsCryptes(A, B) == 0;
}

String LoginCrypteVersHexa(const TypeLoginCrypte& ALogin) { return detail::BlocVersHexa(ALogin); }

TypeLoginCrypte HexaVersLoginCrypte(StringView AHexa) { return detail::HexaVersBloc<TypeLoginCrypte>(AHexa); }

String AncienLoginCrypteVersChaine(const TypeAncienLoginCrypte& ABloc) {
  return DecoderChaineAnsi(ABloc.data(), kTailleAncienLoginCrypte);
}

std::ostream& operator<<(std::ostream& AFlux, const TypeLoginCrypte&) { return AFlux << "TypeLoginCrypte(********)"; }

const TDescriptionType& QuorvelDescriptionDe(TypeLoginCrypte*) {
  static const TDescriptionType d = [] {
    TDescriptionType r = description::Record("TypeLoginCrypte", sizeof(TypeLoginCrypte));
    r.Champs.push_back({u"FValeurCryptee", DescriptionSiConnue<decltype(TypeLoginCrypte::FValeurCryptee)>(), 0});
    r.AttributComparateur = TComparerLoginCrypte::GetComparateur();
    r.AttributStringRepr = &detail::kReprMasquee;
    return r;
  }();
  return d;
}

}  // namespace core
