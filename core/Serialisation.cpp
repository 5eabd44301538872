#include "core/Serialisation.h"

#include "core/Encodage.h"
#include "core/Listes.h"
#include "core/ObjetSerialisable.h"
#include "platform/Texte.h"

namespace core {

namespace {

std::string Format2(const char* AModele, const String& A1, const String& A2) {
  std::string r(AModele);
  for (const String* a : {&A1, &A2}) {
    const size_t p = r.find("%s");
    if (p == std::string::npos) break;
    r.replace(p, 2, platform::Utf16VersUtf8(*a));
  }
  return r;
}

const String kNil = u"NIL";

}  // namespace

EReadError::EReadError() : EFluxLecture("Erreur de lecture du flux") {}
EWriteError::EWriteError() : EFluxEcriture("Erreur d'écriture dans le flux") {}
EMetaInfoManquante::EMetaInfoManquante(const String& ANom)
    : std::runtime_error(Format2("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.", ANom, {})),
      Nom(ANom) {}
EFormatAncienEnEcriture::EFormatAncienEnEcriture()
    : std::runtime_error("L'écriture dans un ancien format n'est pas supportée") {}

void EncoderTexteDans(StringView ATexte, TEncodage AEncodage, std::string& ASortie) {
  ASortie.clear();
  switch (AEncodage) {
    case TEncodage::Utf8: platform::AjouterUtf16VersUtf8(ATexte, ASortie); return;
    case TEncodage::Ansi: ASortie = ChaineVersAnsi(ATexte); return;
    case TEncodage::Utf16LE:
      ASortie.reserve(ATexte.size() * 2);
      for (char16_t c : ATexte) {
        ASortie.push_back(static_cast<char>(c & 0xFF));
        ASortie.push_back(static_cast<char>(c >> 8));
      }
      return;
  }
}

std::string EncoderTexte(StringView ATexte, TEncodage AEncodage) {
  std::string r;
  EncoderTexteDans(ATexte, AEncodage, r);
  return r;
}

String DecoderTexte(const uint8_t* AOctets, size_t ATaille, TEncodage AEncodage) {
  const auto* c = reinterpret_cast<const char*>(AOctets);
  switch (AEncodage) {
    case TEncodage::Utf8: {
      // Names and most texts are plain ASCII: widened as they stand.
      size_t i = 0;
      while (i < ATaille && AOctets[i] < 0x80) ++i;
      if (i < ATaille) return platform::Utf8VersUtf16(std::string_view(c, ATaille));
      return String(AOctets, AOctets + ATaille);
    }
    case TEncodage::Ansi:
      return AnsiVersChaine(std::string_view(c, ATaille));
    case TEncodage::Utf16LE: {
      String r;
      r.reserve(ATaille / 2);
      for (size_t i = 0; i + 1 < ATaille; i += 2) r.push_back(static_cast<char16_t>(AOctets[i] | (AOctets[i + 1] << 8)));
      return r;
    }
  }
  return {};
}

// ---- Policies ----

void TCustomFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (IInterface* i = InterfaceDe(AObjet)) SerialiserInterface(i, AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (IInterface* i = InterfaceDe(AObjet)) DeserialiserInterface(i, AFormatter);
}

namespace {

// Runs the policy's operation when the object offers its interface, else
// the fallback.
template <class I, class F, class G>
void SiOffre(IInterface* AInterface, F&& AOperation, G&& ARepli) {
  if (auto i = Interroger<I>(AInterface))
    AOperation(i.Get());
  else
    ARepli();
}

}  // namespace

#define QUORVEL_DEFINIR_FORMAT(C)                                       \
  TypeClasseFormatSerialisation C::Format() {                           \
    static const C instance;                                            \
    return &instance;                                                   \
  }

QUORVEL_DEFINIR_FORMAT(TFSComplet)
QUORVEL_DEFINIR_FORMAT(TFSTraceInfoInvocation)
QUORVEL_DEFINIR_FORMAT(TFSDeclarationObjet)
QUORVEL_DEFINIR_FORMAT(TFSElements)
QUORVEL_DEFINIR_FORMAT(TFSFichierCommandes)
QUORVEL_DEFINIR_FORMAT(TFSFichierCommandesPlusFormat)
QUORVEL_DEFINIR_FORMAT(TFSFichierCommandesAvantArticleNetXiSerialise)
QUORVEL_DEFINIR_FORMAT(TFSModeRequete)
QUORVEL_DEFINIR_FORMAT(TFSModeReponse)

void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisable>(AInterface, [&](ISerialisable* s) { s->SerialiserTout(AFormatter, this); }, [] {});
}
void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisable>(AInterface, [&](ISerialisable* s) { s->DeserialiserTout(AFormatter, this); }, [] {});
}

void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ITraceInfoInvocation>(
      AInterface, [&](ITraceInfoInvocation* t) { t->TracerDeclaration(AFormatter, this); },
      [&] { TFSComplet::SerialiserInterface(AInterface, AFormatter); });
}
void TFSTraceInfoInvocation::DeserialiserInterface(IInterface*, IFormatter*) const {}

void TFSDeclarationObjet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<IDeclarationObjet>(
      AInterface, [&](IDeclarationObjet* d) { d->SerialiserDeclaration(AFormatter, this); },
      [&] { TFSComplet::SerialiserInterface(AInterface, AFormatter); });
}
void TFSDeclarationObjet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<IDeclarationObjet>(
      AInterface, [&](IDeclarationObjet* d) { d->DeserialiserDeclaration(AFormatter, this); },
      [&] { TFSComplet::DeserialiserInterface(AInterface, AFormatter); });
}

void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisableElements>(
      AInterface, [&](ISerialisableElements* e) { e->SerialiserElements(AFormatter, this); },
      [&] { TFSComplet::SerialiserInterface(AInterface, AFormatter); });
}
void TFSElements::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisableElements>(
      AInterface, [&](ISerialisableElements* e) { e->DeserialiserElements(AFormatter, this); },
      [&] { TFSComplet::DeserialiserInterface(AInterface, AFormatter); });
}

void TFSFichierCommandes::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisableFichierCommandes>(
      AInterface, [&](ISerialisableFichierCommandes* f) { f->SerialiserFichierCommandes(AFormatter, this); },
      [&] { TFSComplet::SerialiserInterface(AInterface, AFormatter); });
}
void TFSFichierCommandes::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisableFichierCommandes>(
      AInterface, [&](ISerialisableFichierCommandes* f) { f->DeserialiserFichierCommandes(AFormatter, this); },
      [&] { TFSComplet::DeserialiserInterface(AInterface, AFormatter); });
}

void TFSFichierCommandesPlusFormat::SerialiserInterface(IInterface*, IFormatter*) const {
  throw EFormatAncienEnEcriture();
}
void TFSFichierCommandesPlusFormat::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ILectureFichierCommandesPlusFormat>(
      AInterface, [&](ILectureFichierCommandesPlusFormat* l) { l->DeserialiserPlusFormat(AFormatter, this); },
      [&] { TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter); });
}

void TFSFichierCommandesAvantArticleNetXiSerialise::SerialiserInterface(IInterface*, IFormatter*) const {
  throw EFormatAncienEnEcriture();
}
void TFSFichierCommandesAvantArticleNetXiSerialise::DeserialiserInterface(IInterface* AInterface,
                                                                          IFormatter* AFormatter) const {
  SiOffre<ILectureAvantArticleNetXiSerialise>(
      AInterface,
      [&](ILectureAvantArticleNetXiSerialise* l) { l->DeserialiserAvantArticleNetXiSerialise(AFormatter, this); },
      [&] { TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter); });
}

void TFSModeRequete::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisationRequete>(
      AInterface, [&](ISerialisationRequete* r) { r->SerialiserRequete(AFormatter, this); },
      [&] { TFSComplet::SerialiserInterface(AInterface, AFormatter); });
}
void TFSModeRequete::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisationRequete>(
      AInterface, [&](ISerialisationRequete* r) { r->DeserialiserRequete(AFormatter, this); },
      [&] { TFSComplet::DeserialiserInterface(AInterface, AFormatter); });
}

void TFSModeReponse::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisationReponse>(
      AInterface, [&](ISerialisationReponse* r) { r->SerialiserReponse(AFormatter, this); },
      [&] { TFSComplet::SerialiserInterface(AInterface, AFormatter); });
}
void TFSModeReponse::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  SiOffre<ISerialisationReponse>(
      AInterface, [&](ISerialisationReponse* r) { r->DeserialiserReponse(AFormatter, this); },
      [&] { TFSComplet::DeserialiserInterface(AInterface, AFormatter); });
}

namespace {
// Every policy class has its registry entry from start-up.
const bool kFormatsDeclares = [] {
  TVerrouMetaInfo verrou;
  for (TClasse c : {TFSComplet::ClasseStatique(), TFSTraceInfoInvocation::ClasseStatique(),
                    TFSDeclarationObjet::ClasseStatique(), TFSElements::ClasseStatique(),
                    TFSFichierCommandes::ClasseStatique(), TFSFichierCommandesPlusFormat::ClasseStatique(),
                    TFSFichierCommandesAvantArticleNetXiSerialise::ClasseStatique(),
                    TFSModeRequete::ClasseStatique(), TFSModeReponse::ClasseStatique()})
    TSingletonMetaInfo::GetMetaInfoClasse(c);
  return true;
}();
}  // namespace

// ---- TCustomFormatter ----

TCustomFormatter::TCustomFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                   IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FOwnedStream(AStream ? AOwnedStream : true),
      FWithExceptions(AAvecExceptions),
      FStream(AStream),
      FEncodage(AEncodage) {
  if (!FStream) {
    FStreamPossede = std::make_unique<TMemoryStream>();
    FStream = FStreamPossede.get();
  } else if (AOwnedStream) {
    FStreamPossede.reset(AStream);
  }
}

TCustomFormatter::~TCustomFormatter() = default;

bool TCustomFormatter::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IFormatter>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

Integer TCustomFormatter::ReadInteger(Integer& AValeur) {
  Integer v = 0;
  const Integer r = ReadLongInt(v);
  if (r >= 0) AValeur = v;
  return r;
}

Integer TCustomFormatter::ReadCardinal(Cardinal& AValeur) {
  Cardinal v = 0;
  const Integer r = ReadLongWord(v);
  if (r >= 0) AValeur = v;
  return r;
}

Integer TCustomFormatter::ReadReal(double& AValeur) {
  double v = 0;
  const Integer r = ReadDouble(v);
  if (r >= 0) AValeur = v;
  return r;
}

Integer TCustomFormatter::WriteMetaInfo(IMetaInfo* AMetaInfo) {
  return WriteString(AMetaInfo ? AMetaInfo->GetNom() : kNil);
}

TRef<IMetaInfo> TCustomFormatter::ReadMetaInfo() {
  String nom;
  if (ReadString(nom) < 0) throw EReadError();  // a name that cannot be read names nothing
  if (nom == kNil) return {};
  auto m = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!m) throw EMetaInfoManquante(nom);
  return m;
}

Integer TCustomFormatter::WriteTClass(TClasse AValeur) {
  TVerrouMetaInfo verrou;
  auto m = TSingletonMetaInfo::GetMetaInfoClasse(AValeur);
  return WriteMetaInfo(m.Get());
}

Integer TCustomFormatter::ReadTClass(TClasse& AValeur) {
  TVerrouMetaInfo verrou;
  const int64_t avant = GetStream()->Position();
  auto m = ReadMetaInfo();
  auto c = Interroger<IMetaInfoClasse>(static_cast<IInterface*>(m.Get()));
  AValeur = c ? c->GetClasse() : nullptr;
  return static_cast<Integer>(GetStream()->Position() - avant);
}

Integer TCustomFormatter::WriteBuffer(const void* AValeur, Integer ATaille) {
  Integer total = 0;
  const auto* p = static_cast<const Byte*>(AValeur);
  for (Integer i = 0; i < ATaille; ++i) {
    const Integer r = WriteByte(p[i]);
    if (r < 0) return -1;
    total += r;
  }
  return total;
}

Integer TCustomFormatter::ReadBuffer(void* AValeur, Integer ATaille) {
  Integer total = 0;
  auto* p = static_cast<Byte*>(AValeur);
  for (Integer i = 0; i < ATaille; ++i) {
    const Integer r = ReadByte(p[i]);
    if (r < 0) return -1;
    total += r;
  }
  return total;
}

void TCustomFormatter::ErreurGenre(bool AEcriture, const TDescriptionType* APtrTypeInfo) {
  const String genre = NomGenreType(APtrTypeInfo ? APtrTypeInfo->Genre : TTypeKind::tkUnknown);
  throw EGenreNonGere(Format2(AEcriture ? "%s.Write () ne sait pas écrire une donnée de type %s"
                                        : "%s.Read () ne sait pas lire une donnée de type %s",
                              ClassName(), genre));
}

Integer TCustomFormatter::PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) {
  if (!APtrTypeInfo) ErreurGenre(true, APtrTypeInfo);
  const TDescriptionType& t = *APtrTypeInfo;
  switch (t.Genre) {
    case TTypeKind::tkInteger:
      switch (t.SousTypeOrdinal) {
        case TOrdType::otSByte: return WriteShortInt(*static_cast<const ShortInt*>(AValeur));
        case TOrdType::otUByte: return WriteByte(*static_cast<const Byte*>(AValeur));
        case TOrdType::otSWord: return WriteSmallInt(*static_cast<const SmallInt*>(AValeur));
        case TOrdType::otUWord: return WriteWord(*static_cast<const Word*>(AValeur));
        case TOrdType::otSLong: return WriteInteger(*static_cast<const Integer*>(AValeur));
        case TOrdType::otULong: return WriteCardinal(*static_cast<const Cardinal*>(AValeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (t.SousTypeFlottant) {
        case TFloatType::ftSingle: return WriteSingle(*static_cast<const float*>(AValeur));
        case TFloatType::ftDouble: return WriteDouble(*static_cast<const double*>(AValeur));
        case TFloatType::ftExtended: return WriteExtended(*static_cast<const long double*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
      }
      break;
    case TTypeKind::tkClassRef:
      return WriteTClass(*static_cast<const TClasse*>(AValeur));
    case TTypeKind::tkInt64:
      return WriteInt64(*static_cast<const Int64*>(AValeur));
    case TTypeKind::tkUString:
      return WriteString(*static_cast<const String*>(AValeur));
    default:
      break;
  }
  ErreurGenre(true, APtrTypeInfo);
}

Integer TCustomFormatter::PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) {
  if (!APtrTypeInfo) ErreurGenre(false, APtrTypeInfo);
  const TDescriptionType& t = *APtrTypeInfo;
  switch (t.Genre) {
    case TTypeKind::tkInteger:
      switch (t.SousTypeOrdinal) {
        case TOrdType::otSByte: return ReadShortInt(*static_cast<ShortInt*>(AValeur));
        case TOrdType::otUByte: return ReadByte(*static_cast<Byte*>(AValeur));
        case TOrdType::otSWord: return ReadSmallInt(*static_cast<SmallInt*>(AValeur));
        case TOrdType::otUWord: return ReadWord(*static_cast<Word*>(AValeur));
        case TOrdType::otSLong: return ReadInteger(*static_cast<Integer*>(AValeur));
        case TOrdType::otULong: return ReadCardinal(*static_cast<Cardinal*>(AValeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (t.SousTypeFlottant) {
        case TFloatType::ftSingle: return ReadSingle(*static_cast<float*>(AValeur));
        case TFloatType::ftDouble: return ReadDouble(*static_cast<double*>(AValeur));
        case TFloatType::ftExtended: return ReadExtended(*static_cast<long double*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
      }
      break;
    case TTypeKind::tkClassRef:
      return ReadTClass(*static_cast<TClasse*>(AValeur));
    case TTypeKind::tkInt64:
      return ReadInt64(*static_cast<Int64*>(AValeur));
    case TTypeKind::tkUString: {
      auto& s = *static_cast<String*>(AValeur);
      s.clear();
      return ReadString(s);
    }
    default:
      break;
  }
  ErreurGenre(false, APtrTypeInfo);
}

void TCustomFormatter::SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) {
  if (!AInterface) {
    TVerrouMetaInfo verrou;
    WriteMetaInfo(nullptr);
    return;
  }
  auto avec = Interroger<IAvecMetaInfoClasse>(AInterface);
  if (!avec) {
    // Nothing written would leave a stream no reader can get past.
    throw EObjetSansMetaInfo("Objet sans méta-informations : il ne peut être sérialisé");
  }
  {
    TVerrouMetaInfo verrou;
    auto m = avec->GetMetaInfoClasse();
    WriteMetaInfo(m.Get());
  }
  (AFormat ? AFormat : TFSComplet::Format())->SerialiserInterface(AInterface, this);
}

void TCustomFormatter::SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (!AObjet) {
    SerialiserInterface(nullptr, AFormat);
    return;
  }
  if (IInterface* i = InterfaceDe(AObjet)) SerialiserInterface(i, AFormat);
}

namespace {
class TGardeProfondeur {
 public:
  TGardeProfondeur(Integer& AProfondeur, Integer AMaximum) : FProfondeur(AProfondeur) {
    if (++FProfondeur > AMaximum) {
      --FProfondeur;
      throw EReadError();
    }
  }
  ~TGardeProfondeur() { --FProfondeur; }

 private:
  Integer& FProfondeur;
};
}  // namespace

TPossede<TObject> TCustomFormatter::LireEtInstancier() {
  TVerrouMetaInfo verrou;
  auto m = ReadMetaInfo();
  if (!m) return nullptr;
  auto inst = Interroger<IInstanciateur>(static_cast<IInterface*>(m.Get()));
  // A registered class that cannot be made: its contents could not be skipped.
  if (!inst) throw EMetaInfoManquante(m->GetNom());
  return inst->Instancier();
}

TPossede<TObject> TCustomFormatter::DeserialiserObjet(TypeClasseFormatSerialisation AFormat) {
  TGardeProfondeur garde(FProfondeur, kProfondeurMaximale);
  TPossede<TObject> o = LireEtInstancier();
  IInterface* i = InterfaceDe(o.get());
  if (!i) return o;
  const TypeClasseFormatSerialisation format = AFormat ? AFormat : TFSComplet::Format();
  auto* io = dynamic_cast<TObjetInterfacable*>(o.get());
  if (!io || !io->EstDetache()) {
    // Owned: o frees it if reading fails, once the reference taken for the
    // reading is dropped.
    TRef<IInterface> tenu(i);
    format->DeserialiserInterface(i, this);
    return o;
  }
  // Detached: a reference holds it while its contents are read, so that the
  // references its reading takes and drops do not free it; if reading
  // fails, dropping that reference frees it.
  TObject* lu = o.release();
  TRef<IInterface> tenu(i);
  format->DeserialiserInterface(i, this);
  // Handed over uncounted, as a detached object is after construction; one
  // that cannot drop a reference keeps it for the holder to adopt.
  tenu.Abandonner();
  if (auto* s = dynamic_cast<TObjetSerialisable*>(lu)) s->RelacherSansDetruire();
  return TPossede<TObject>(lu);
}

TRef<IInterface> TCustomFormatter::DeserialiserInterface(TypeClasseFormatSerialisation AFormat) {
  TGardeProfondeur garde(FProfondeur, kProfondeurMaximale);
  TPossede<TObject> o = LireEtInstancier();
  IInterface* i = InterfaceDe(o.get());
  if (!i) return {};
  // Whoever receives only an interface cannot free the object: it goes to a
  // reference before its contents are read. One that no reference frees (an
  // exception) is read, then freed here: nil.
  TRef<IInterface> r = AdopterEnReference(o);
  (AFormat ? AFormat : TFSComplet::Format())->DeserialiserInterface(i, this);
  return r;
}

}  // namespace core
