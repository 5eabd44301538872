#pragma once
// TCustomFormateurTexte: the abstract base of the formatters that write every
// value as text (the XML formatter is one). Each value becomes one text and
// goes through WriteText; reading asks ReadText for the next text value and
// converts it back. A descendant decides where texts go (WriteText is
// overridable) and where they come from (ReadText), and implements the named
// blocks, which stay abstract here.
//
// Text forms: Booleans "true" / "false"; a character as a one-character
// text; integers of every width in decimal; floats in decimal with "." (the
// shortest text that reads back to the same value); date-times as
// "yyyy-mm-ddThh:nn:ss" (written only: reading one gives nothing); strings as
// they are; GUIDs in braced form; enumerations by the name of their value.
//
// The header given at creation is written before the first text when the
// stream is at its start (the XML declaration, for instance).
#include <limits>
#include <type_traits>

#include "core/Serialisation.h"

namespace core {

class TCustomFormateurTexte : public TCustomFormatter {
  QUORVEL_CLASSE(TCustomFormateurTexte, TCustomFormatter)

 public:
  TCustomFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                        const String& AEntete, IInterface* AConteneur = nullptr);

  // Nothing for the empty text; otherwise the header (at the stream's start)
  // and the text, encoded. A short write raises EWriteError with exceptions
  // on, else gives -1. Answers the bytes written.
  virtual Integer WriteText(const String& ATexte);
  // The next text value; the base has none: empty text and 0.
  virtual Integer ReadText(String& ATexte);

  const String& Entete() const { return FEntete; }

  Integer WriteBool(bool AValeur) override;
  Integer ReadBool(bool& AValeur) override;
  Integer WriteChar(char16_t AValeur) override;
  Integer ReadChar(char16_t& AValeur) override;
  Integer WriteShortInt(ShortInt AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadShortInt(ShortInt& AValeur) override { return LireEntier(AValeur); }
  Integer WriteSmallInt(SmallInt AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadSmallInt(SmallInt& AValeur) override { return LireEntier(AValeur); }
  Integer WriteLongInt(Integer AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadLongInt(Integer& AValeur) override { return LireEntier(AValeur); }
  Integer WriteInt64(Int64 AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadInt64(Int64& AValeur) override { return LireEntier(AValeur); }
  Integer WriteByte(Byte AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadByte(Byte& AValeur) override { return LireEntier(AValeur); }
  Integer WriteWord(Word AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadWord(Word& AValeur) override { return LireEntier(AValeur); }
  Integer WriteLongWord(Cardinal AValeur) override { return EcrireEntier(AValeur); }
  Integer ReadLongWord(Cardinal& AValeur) override { return LireEntier(AValeur); }
  Integer WriteSingle(float AValeur) override;
  Integer ReadSingle(float& AValeur) override;
  Integer WriteDouble(double AValeur) override;
  Integer ReadDouble(double& AValeur) override;
  Integer WriteExtended(long double AValeur) override;
  Integer ReadExtended(long double& AValeur) override;
  Integer WriteTDateTime(TDateTime AValeur) override;
  Integer ReadTDateTime(TDateTime& AValeur) override;
  Integer WriteString(const String& AValeur) override { return WriteText(AValeur); }
  Integer ReadString(String& AValeur) override { return ReadText(AValeur); }
  Integer WriteGUID(const TGUID& AValeur) override;
  Integer ReadGUID(TGUID& AValeur) override;

  // Enumerations by name (ERangeError for a value outside its type or an
  // unknown name); every other kind as the base formatter does.
  Integer PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) override;
  Integer PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) override;

 private:
  Integer EcrireEntier(Int64 AValeur);
  Integer EcrireEntier(uint64_t AValeur);
  template <class T>
  Integer EcrireEntier(T AValeur) {
    if constexpr (std::is_signed_v<T>)
      return EcrireEntier(static_cast<Int64>(AValeur));
    else
      return EcrireEntier(static_cast<uint64_t>(AValeur));
  }
  // Reads a decimal integer and checks it fits [AMin, AMax] (EConvertError).
  Integer LireEntier(Int64 AMin, uint64_t AMax, Int64& ASigne, uint64_t& ANonSigne, bool& ANegatif);
  template <class T>
  Integer LireEntier(T& AValeur) {
    Int64 s = 0;
    uint64_t u = 0;
    bool negatif = false;
    const Integer r = LireEntier(static_cast<Int64>(std::numeric_limits<T>::min()),
                                 static_cast<uint64_t>(std::numeric_limits<T>::max()), s, u, negatif);
    if (r >= 0) AValeur = negatif ? static_cast<T>(s) : static_cast<T>(u);
    return r;
  }
  template <class T>
  Integer LireFlottant(T& AValeur);

  String FEntete;
};

}  // namespace core
