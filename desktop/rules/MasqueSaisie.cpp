#include "desktop/rules/MasqueSaisie.h"

#include <limits>

namespace desktop::rules {

namespace {

struct TBornes {
  long long Min, Max;
  bool Entier;
};

TBornes Bornes(TNumericDataType AType) {
  switch (AType) {
    case TNumericDataType::nftByte: return {0, 255, true};
    case TNumericDataType::nftShortInt: return {-128, 127, true};
    case TNumericDataType::nftWord: return {0, 65535, true};
    case TNumericDataType::nftInteger:
    case TNumericDataType::nftLongInt:
      return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), true};
    case TNumericDataType::nftReal: break;
  }
  return {0, 0, false};
}

}  // namespace

bool TexteConformeType(TNumericDataType AType, const core::String& ATexte, char16_t ASeparateur, bool ANegatif) {
  const TBornes b = Bornes(AType);
  size_t i = 0;
  const bool negatif = !ATexte.empty() && ATexte[0] == u'-';
  if (negatif) {
    if (!ANegatif || (b.Entier && b.Min >= 0)) return false;
    ++i;
  }
  bool separateur = false;
  // The integer part's value, capped well past any range.
  long long valeur = 0;
  for (; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c == ASeparateur) {
      if (b.Entier || separateur) return false;
      separateur = true;
    } else if (c >= u'0' && c <= u'9') {
      if (!separateur && valeur < (1LL << 40)) valeur = valeur * 10 + (c - u'0');
    } else {
      return false;
    }
  }
  if (!b.Entier) return true;
  return negatif ? -valeur >= b.Min : valeur <= b.Max;
}

bool TexteConformeType(TSimpleDataType AType, const core::String& ATexte, char16_t ASeparateur) {
  switch (AType) {
    case TSimpleDataType::sftString: return true;
    case TSimpleDataType::sftChar: return ATexte.size() <= 1;
    case TSimpleDataType::sftByte: return TexteConformeType(TNumericDataType::nftByte, ATexte, ASeparateur, true);
    case TSimpleDataType::sftShortInt:
      return TexteConformeType(TNumericDataType::nftShortInt, ATexte, ASeparateur, true);
    case TSimpleDataType::sftWord: return TexteConformeType(TNumericDataType::nftWord, ATexte, ASeparateur, true);
    case TSimpleDataType::sftInteger:
      return TexteConformeType(TNumericDataType::nftInteger, ATexte, ASeparateur, true);
    case TSimpleDataType::sftLongInt: return TexteConformeType(TNumericDataType::nftLongInt, ATexte, ASeparateur, true);
    case TSimpleDataType::sftReal: return TexteConformeType(TNumericDataType::nftReal, ATexte, ASeparateur, true);
    case TSimpleDataType::sftBoolean:
    case TSimpleDataType::sftYesNo: {
      char16_t vrai = 0, faux = 0;
      return LettresBooleennes(AType, vrai, faux) &&
             (ATexte.empty() || (ATexte.size() == 1 && (ATexte[0] == vrai || ATexte[0] == faux)));
    }
  }
  return true;
}

bool LettresBooleennes(TSimpleDataType AType, char16_t& AVrai, char16_t& AFaux) {
  switch (AType) {
    case TSimpleDataType::sftBoolean:
      AVrai = u'V';
      AFaux = u'F';
      return true;
    case TSimpleDataType::sftYesNo:
      AVrai = u'O';
      AFaux = u'N';
      return true;
    default: return false;
  }
}

TMasqueNumerique LireMasqueNumerique(const core::String& AMasque) {
  TMasqueNumerique m;
  for (char16_t c : AMasque) {
    if ((c == u',' || c == u'.') && !m.AvecSeparateur)
      m.AvecSeparateur = true;
    else if (c == u'#' || c == u'9')
      ++(m.AvecSeparateur ? m.Decimales : m.Entiers);
  }
  return m;
}

bool TexteConformeMasque(const TMasqueNumerique& AMasque, const core::String& ATexte, char16_t ASeparateur,
                         bool ANegatif) {
  const bool sansMasque = AMasque.Entiers == 0 && AMasque.Decimales == 0;
  size_t i = 0;
  if (i < ATexte.size() && ATexte[i] == u'-') {
    if (!ANegatif) return false;
    ++i;
  }
  int entiers = 0, decimales = 0;
  bool separateur = false;
  for (; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c == ASeparateur) {
      if (separateur || (!sansMasque && !AMasque.AvecSeparateur)) return false;
      separateur = true;
    } else if (c >= u'0' && c <= u'9') {
      ++(separateur ? decimales : entiers);
    } else {
      return false;
    }
  }
  if (sansMasque) return true;
  return entiers <= AMasque.Entiers && decimales <= AMasque.Decimales;
}

core::String SeparateurLocal(core::String ATexte, char16_t ASeparateur) {
  const auto p = ATexte.find(u',');
  if (p != core::String::npos) ATexte[p] = ASeparateur;
  return ATexte;
}

}  // namespace desktop::rules
