#include "core/KxStream.h"

#include "core/FormateurBinaire.h"
#include "core/ValeursEnumerees.h"

namespace core {

namespace {
TPossede<TBinaryFormatterWithSize> Formateur(TStream& AStream) {
  return Creer<TBinaryFormatterWithSize>(TEncodage::Utf8, true, &AStream, false);
}
}  // namespace

bool TKxStream::EcrireDansStream(TStream& AStream, const void* ABuffer, Integer ATaille) {
  try {
    return Formateur(AStream)->WriteBuffer(ABuffer, ATaille) >= 0;
  } catch (const EFluxEcriture&) {
    return false;
  }
}

bool TKxStream::LireDansStream(TStream& AStream, void* ABuffer, Integer ATaille, const TDescriptionType* ATypeInfo) {
  if (Formateur(AStream)->ReadBuffer(ABuffer, ATaille) < 0) return false;
  return !ATypeInfo || EstValeurEnumereeValide(ABuffer, ATypeInfo);
}

}  // namespace core
