#pragma once
// The binary formatters. TBinaryFormatter is a plain little-endian encoding
// with no framing: the encoding of base files and of the orders exchanged
// with the database server. TBinaryFormatterWithSize puts a 4-byte size in
// front of every fixed-size value and turns named blocks into
// length-prefixed sections, so that a reader can skip a value of unexpected
// size and the unread end of a block.
//
// Bytes, little-endian:
//   Bool 1, Char 2, ShortInt/Byte 1, SmallInt/Word 2, LongInt/LongWord 4,
//   Int64 8, Single 4, Double/TDateTime 8, Extended 10 (x87), GUID 16
//   (D1, D2, D3, then D4's 8 bytes);
//   String: raw Int32 N = byte count in the formatter's encoding, then the
//   N bytes (no terminator, no byte-order mark); stream: raw Int32 N, bytes.
//   With size: every fixed-size value (and every WriteBuffer) is preceded
//   by its Int32 size; strings and streams are not prefixed again; a block
//   is a raw Int32 length L and the L bytes written inside it.
//
// Reading is bounded by what the stream holds: a length or count is checked
// against the bytes that remain before anything is allocated or copied, and
// a short read is a failure (EReadError with exceptions on, -1 otherwise).
#include <memory>
#include <vector>

#include "core/Serialisation.h"

namespace core {

struct IBinaryFormatter : virtual IFormatter {
  static constexpr TGUID IID = GuidDe("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  virtual Integer WriteStream(TStream& AValeur) = 0;
  virtual Integer ReadStream(TStream& AValeur) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  QUORVEL_CLASSE(TBinaryFormatter, TCustomFormatter)

 public:
  explicit TBinaryFormatter(TEncodage AEncodage = TEncodage::Utf8, bool AAvecExceptions = true,
                            TStream* AStream = nullptr, bool AOwnedStream = false, IInterface* AConteneur = nullptr);

  Integer WriteBool(bool AValeur) override;
  Integer ReadBool(bool& AValeur) override;
  Integer WriteChar(char16_t AValeur) override { return Ecrire(AValeur); }
  Integer ReadChar(char16_t& AValeur) override { return Lire(AValeur); }
  Integer WriteShortInt(ShortInt AValeur) override { return Ecrire(AValeur); }
  Integer ReadShortInt(ShortInt& AValeur) override { return Lire(AValeur); }
  Integer WriteSmallInt(SmallInt AValeur) override { return Ecrire(AValeur); }
  Integer ReadSmallInt(SmallInt& AValeur) override { return Lire(AValeur); }
  Integer WriteLongInt(Integer AValeur) override { return Ecrire(AValeur); }
  Integer ReadLongInt(Integer& AValeur) override { return Lire(AValeur); }
  Integer WriteInt64(Int64 AValeur) override { return Ecrire(AValeur); }
  Integer ReadInt64(Int64& AValeur) override { return Lire(AValeur); }
  Integer WriteByte(Byte AValeur) override { return Ecrire(AValeur); }
  Integer ReadByte(Byte& AValeur) override { return Lire(AValeur); }
  Integer WriteWord(Word AValeur) override { return Ecrire(AValeur); }
  Integer ReadWord(Word& AValeur) override { return Lire(AValeur); }
  Integer WriteLongWord(Cardinal AValeur) override { return Ecrire(AValeur); }
  Integer ReadLongWord(Cardinal& AValeur) override { return Lire(AValeur); }
  Integer WriteSingle(float AValeur) override { return Ecrire(AValeur); }
  Integer ReadSingle(float& AValeur) override { return Lire(AValeur); }
  Integer WriteDouble(double AValeur) override { return Ecrire(AValeur); }
  Integer ReadDouble(double& AValeur) override { return Lire(AValeur); }
  Integer WriteExtended(long double AValeur) override;
  Integer ReadExtended(long double& AValeur) override;
  Integer WriteString(const String& AValeur) override;
  Integer ReadString(String& AValeur) override;
  Integer WriteGUID(const TGUID& AValeur) override;
  Integer ReadGUID(TGUID& AValeur) override;

  Integer WriteBuffer(const void* AValeur, Integer ATaille) override { return WriteRaw(AValeur, ATaille); }
  Integer ReadBuffer(void* AValeur, Integer ATaille) override { return ReadRaw(AValeur, ATaille); }
  Integer PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) override;
  Integer PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) override;

  // A subclass that changes how a value is encoded answers null here.
  TStream* FluxBrutUtf8() override { return FEncodage == TEncodage::Utf8 ? GetStream() : nullptr; }

  Integer WriteStartingBlock(const String&) override { return 0; }
  Integer ReadStartingBlock(const String&) override { return 0; }
  Integer WriteEndingBlock() override { return 0; }
  Integer ReadEndingBlock() override { return 0; }

  // Exactly ATaille bytes on the current stream; ATaille, or the failure rule.
  virtual Integer WriteRaw(const void* AValeur, Integer ATaille);
  virtual Integer ReadRaw(void* AValeur, Integer ATaille);
  Integer WriteStream(TStream& AValeur) override;
  Integer ReadStream(TStream& AValeur) override;
  // ReadStream without the copy, over a stream in memory: AOctets then
  // points at the block's ATaille bytes where they lie (valid while that
  // stream is unchanged) and the position moves past them; an empty or
  // unreadable block gives ATaille 0, as ReadStream would. False, nothing
  // read, when the stream is not in memory.
  bool ReadStreamEnPlace(const uint8_t*& AOctets, Integer& ATaille);

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  // -1, or EReadError / EWriteError with exceptions on.
  Integer EchecLecture();
  Integer EchecEcriture();
  // Reads a raw Int32 count N; checks 0 < N <= what remains. Answers -1 on
  // failure, 0 for a count of 0 or less (nothing follows), else N.
  Integer LireLongueur(Integer& AResultat);

 private:
  template <class T>
  Integer Ecrire(T AValeur) {
    return WriteBuffer(&AValeur, sizeof(T));
  }
  template <class T>
  Integer Lire(T& AValeur) {
    return ReadBuffer(&AValeur, sizeof(T));
  }
  std::string FTamponTexte;  // reused by the string reads and writes
  bool LireTexteEnPlace(Integer ATaille, String& AValeur);
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  QUORVEL_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)

 public:
  using TBinaryFormatter::TBinaryFormatter;

  TStream* GetStream() override;
  TStream* FluxBrutUtf8() override { return nullptr; }  // values carry their size
  Integer GetTaillePreambule() override { return 4; }
  Integer WriteBuffer(const void* AValeur, Integer ATaille) override;
  Integer ReadBuffer(void* AValeur, Integer ATaille) override;
  Integer WriteStartingBlock(const String& ANom) override;
  Integer ReadStartingBlock(const String& ANom) override;
  Integer WriteEndingBlock() override;
  Integer ReadEndingBlock() override;

  Integer BlocsOuverts() const { return FIndiceTampon; }

 private:
  TMemoryStream& TamponSuivant();

  std::vector<std::unique_ptr<TMemoryStream>> FTampons;
  Integer FIndiceTampon = 0;
};

}  // namespace core
