#include "core/SerialiseurParametres.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

#include "core/PlanArticle.h"
#include "platform/Collation.h"

namespace core {

namespace {

// Sizes read from a stream never size memory beyond this.
constexpr Integer kTailleMaxLue = 1 << 24;

Integer Aligner(Integer AValeur, Integer AAlignement) {
  return AAlignement <= 1 ? AValeur : (AValeur + AAlignement - 1) / AAlignement * AAlignement;
}
size_t AlignerNatif(size_t AValeur, size_t AAlignement) {
  return AAlignement <= 1 ? AValeur : (AValeur + AAlignement - 1) / AAlignement * AAlignement;
}

Integer TailleOrdinal(TOrdType t) {
  switch (t) {
    case TOrdType::otSByte:
    case TOrdType::otUByte:
      return 1;
    case TOrdType::otSWord:
    case TOrdType::otUWord:
      return 2;
    default:
      return 4;
  }
}

Integer TailleFlottant(TFloatType t) {
  switch (t) {
    case TFloatType::ftSingle:
      return 4;
    case TFloatType::ftExtended:
      return 10;
    default:
      return 8;
  }
}

void VerifierLu(Integer ALu) {
  if (ALu < 0) throw EReadError();
}

TSerialisateurParametre* Natif(ISerialisateurParametre* s) { return s ? s->SerialisateurNatif() : nullptr; }

}  // namespace

// --- declared (original) layout ---

Integer TailleDeclaree(const TDescriptionType& t) {
  switch (t.Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
      return TailleOrdinal(t.SousTypeOrdinal);
    case TTypeKind::tkInt64:
      return 8;
    case TTypeKind::tkFloat:
      return TailleFlottant(t.SousTypeFlottant);
    case TTypeKind::tkSet: {
      const Int64 bas = (t.Min >= 0 ? t.Min / 8 : -((-t.Min + 7) / 8)) * 8;
      return static_cast<Integer>(((t.Max - bas) + 8) / 8);
    }
    case TTypeKind::tkArray:
      return (t.TypeElement ? TailleDeclaree(*t.TypeElement) : t.Taille / std::max(t.NombreElements, 1)) *
             t.NombreElements;
    case TTypeKind::tkRecord:
      return InfoEnregistrement(t).TailleTotale;
    case TTypeKind::tkVariant:
      return 16;
    default:
      return 4;  // references: strings, objects, interfaces, dynamic arrays, pointers
  }
}

Integer AlignementDeclare(const TDescriptionType& t) {
  switch (t.Genre) {
    case TTypeKind::tkArray:
      return t.TypeElement ? AlignementDeclare(*t.TypeElement) : 1;
    case TTypeKind::tkRecord: {
      Integer a = 1;
      for (const auto& c : t.Champs)
        if (c.Type) a = std::max(a, AlignementDeclare(*c.Type));
      return a;
    }
    case TTypeKind::tkSet: {
      const Integer n = TailleDeclaree(t);
      return n == 1 ? 1 : (n == 2 ? 2 : 4);
    }
    default:
      return std::min(TailleDeclaree(t), 8);
  }
}

// Fields in declaration order, each at the declared offset the original
// compiler gave it (aligned to min(its alignment, 8)); a field that does not
// follow the previous one in memory starts the variant part, one raw block
// to the end of the record.
TypeInfoEnregistrement InfoEnregistrement(const TDescriptionType& t) {
  TypeInfoEnregistrement r;
  r.TailleNative = static_cast<size_t>(t.Taille);
  Integer courant = 0, alignement = 1;
  bool variante = false;
  for (size_t i = 0; i < t.Champs.size() && !variante; ++i) {
    const TChampDescription& c = t.Champs[i];
    // A field without a type is raw bytes up to the next field, or to the
    // end of the record for the last one (the characters of a short string).
    const size_t finNative = i + 1 < t.Champs.size() ? static_cast<size_t>(t.Champs[i + 1].Offset)
                                                     : static_cast<size_t>(t.Taille);
    const Integer taille = c.Type ? TailleDeclaree(*c.Type)
                                  : static_cast<Integer>(finNative > static_cast<size_t>(c.Offset)
                                                             ? finNative - static_cast<size_t>(c.Offset)
                                                             : 0);
    const Integer align = c.Type ? AlignementDeclare(*c.Type) : 1;
    const Integer offset = Aligner(courant, align);
    if (i > 0 && static_cast<size_t>(c.Offset) <= r.InfoChamps.back().OffsetNatif) {
      // Overlap: the variant part begins here.
      TypeInfoChampEnregistement v;
      v.Offset = r.InfoChamps.back().Offset;
      while (!r.InfoChamps.empty() && static_cast<size_t>(c.Offset) <= r.InfoChamps.back().OffsetNatif) {
        v.Offset = r.InfoChamps.back().Offset;
        v.OffsetNatif = r.InfoChamps.back().OffsetNatif;
        r.InfoChamps.pop_back();
      }
      v.Nom = u"PartieVariable" + t.Nom;
      r.InfoChamps.push_back(v);
      variante = true;
      break;
    }
    TypeInfoChampEnregistement e;
    e.PtrInfoChamp = c.Type;
    e.Offset = offset;
    e.Nom = c.Nom;
    e.OffsetNatif = static_cast<size_t>(c.Offset);
    r.InfoChamps.push_back(e);
    courant = offset + taille;
    alignement = std::max(alignement, std::min(align, 8));
  }
  r.TailleTotale = Aligner(courant, alignement);
  if (variante) r.TailleTotale = std::max(r.TailleTotale, r.InfoChamps.back().Offset);
  for (size_t i = 0; i < r.InfoChamps.size(); ++i) {
    const Integer fin = i + 1 < r.InfoChamps.size() ? r.InfoChamps[i + 1].Offset : r.TailleTotale;
    r.InfoChamps[i].Taille = fin - r.InfoChamps[i].Offset;
  }
  return r;
}

// --- holders ---

TConteneurParametre::TConteneurParametre(String ANom, TSerialisateurParametre* ASerialisateur)
    : FNom(std::move(ANom)), FGarde(static_cast<ISerialisateurParametre*>(ASerialisateur)), FSerialisateur(ASerialisateur) {
  const size_t n = std::max<size_t>(1, (ASerialisateur->TailleNative() + sizeof(std::max_align_t) - 1) /
                                           sizeof(std::max_align_t));
  FStockage = std::make_unique<std::max_align_t[]>(n);
  FAdresseValeur = FStockage.get();
  std::memset(FAdresseValeur, 0, n * sizeof(std::max_align_t));
  FSerialisateur->Construire(FAdresseValeur);
}

TConteneurParametre::~TConteneurParametre() { FSerialisateur->Detruire(FAdresseValeur); }

// --- base serializer ---

bool TSerialisateurParametre::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ISerialisateurParametre, ITraceInfoInvocation>(this, AIID, AObjet) ||
         TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TSerialisateurParametre::VerifierTypeNatif() const {
  if (!FTypeNatif) throw EMemoireParametre("sérialiseur sans type natif : opération mémoire refusée");
}

TConteneurParametre* TSerialisateurParametre::CreerConteneur(const String& ANom) {
  return new TConteneurParametre(ANom, this);
}

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* AConteneur) {
  if (!AConteneur) return;
  Effacer(AConteneur->AdresseValeur(), false);
  std::unique_ptr<TConteneurParametre> libere(AConteneur);
}

void TSerialisateurParametre::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
  VerifierTypeNatif();
  Copier(APtrSrc, APtrDst, ALibererDst);
}

void TSerialisateurParametre::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
  VerifierTypeNatif();
  Effacer(APtrValeur, ALibererValeur);
}

void TSerialisateurParametre::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     bool ASurPlace) {
  Ecrire(AConteneur->AdresseValeur(), *AFormateur, ASurPlace);
}

void TSerialisateurParametre::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     bool ASurPlace) {
  Lire(AConteneur->AdresseValeur(), *AFormateur, ASurPlace);
}

void TSerialisateurParametre::EcrireBloc(IFormatter* AFormatter, const char16_t* ANom, const String& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

void TSerialisateurParametre::TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  EcrireBloc(AFormatter, u"Classe", ClasseType()->Nom);
}

// --- raw ---

TSerialisateurParametreRaw::TSerialisateurParametreRaw(Integer ATaille, const TDescriptionType* AType)
    : FTaille(ATaille), FTailleNative(AType ? static_cast<size_t>(AType->Taille) : static_cast<size_t>(ATaille)),
      FType(AType && AType->Genre == TTypeKind::tkSet ? AType : nullptr) {
  FTypeNatif = true;
  FTailleNative = std::max(FTailleNative, static_cast<size_t>(FType ? 0 : ATaille));
}

size_t TSerialisateurParametreRaw::AlignementNatif() const {
  size_t a = 1;
  while (a < 16 && a < FTailleNative) a *= 2;
  return a;
}

void TSerialisateurParametreRaw::Construire(void* AValeur) const { std::memset(AValeur, 0, FTailleNative); }
void TSerialisateurParametreRaw::Copier(const void* ASrc, void* ADst, bool) const {
  std::memmove(ADst, ASrc, FTailleNative);
}

void TSerialisateurParametreRaw::Ecrire(const void* AValeur, IFormatter& AFormateur, bool) const {
  if (FType && FType->VersImage) {
    std::vector<uint8_t> image(static_cast<size_t>(std::max(FTaille, FType->TailleImage)), 0);
    FType->VersImage(AValeur, image.data());
    AFormateur.WriteBuffer(image.data(), FTaille);
    return;
  }
  AFormateur.WriteBuffer(AValeur, FTaille);
}

void TSerialisateurParametreRaw::Lire(void* AValeur, IFormatter& AFormateur, bool) const {
  if (FType && FType->DepuisImage) {
    std::vector<uint8_t> image(static_cast<size_t>(std::max(FTaille, FType->TailleImage)), 0);
    VerifierLu(AFormateur.ReadBuffer(image.data(), FTaille));
    FType->DepuisImage(AValeur, image.data());
    return;
  }
  std::vector<uint8_t> octets(static_cast<size_t>(FTaille));
  VerifierLu(AFormateur.ReadBuffer(octets.data(), FTaille));
  std::memcpy(AValeur, octets.data(), std::min(octets.size(), FTailleNative));
}

void TSerialisateurParametreRaw::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
}

void TSerialisateurParametreRaw::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  Integer taille = 0;
  VerifierLu(AFormatter->ReadInteger(taille));
  if (taille < 0 || taille > kTailleMaxLue) throw EReadError();
  FTaille = taille;
  FTailleNative = static_cast<size_t>(taille);
  FType = nullptr;
  FTypeNatif = false;
}

void TSerialisateurParametreRaw::TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteStartingBlock(u"Taille");
  AFormatter->WriteInteger(FTaille);
  AFormatter->WriteEndingBlock();
}

// --- strings ---

void TSerialisateurParametreString::Construire(void* AValeur) const { new (AValeur) String(); }
void TSerialisateurParametreString::Detruire(void* AValeur) const { static_cast<String*>(AValeur)->~String(); }
void TSerialisateurParametreString::Copier(const void* ASrc, void* ADst, bool) const {
  *static_cast<String*>(ADst) = *static_cast<const String*>(ASrc);
}
void TSerialisateurParametreString::Effacer(void* AValeur, bool) const { static_cast<String*>(AValeur)->clear(); }
void TSerialisateurParametreString::Ecrire(const void* AValeur, IFormatter& AFormateur, bool) const {
  AFormateur.WriteString(*static_cast<const String*>(AValeur));
}
void TSerialisateurParametreString::Lire(void* AValeur, IFormatter& AFormateur, bool) const {
  String lu;
  VerifierLu(AFormateur.ReadString(lu));
  *static_cast<String*>(AValeur) = std::move(lu);
}

// Single-byte strings (std::string): a held one is a constructed string, so
// that it can be written to, copied and freed like any string. On a
// formatter: Int32 byte count, then the bytes as they are (no code page).
// Reached only through CreerSerialisateurParametre and the class registry.
class TSerialisateurParametreAnsiString : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreAnsiString, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreAnsiString(bool ANatif = true) { FTypeNatif = ANatif; }
  Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override { return sizeof(std::string); }
  size_t AlignementNatif() const override { return alignof(std::string); }
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool) const override;
  void Effacer(void* AValeur, bool) const override;
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool) const override;
};

void TSerialisateurParametreAnsiString::Construire(void* AValeur) const { new (AValeur) std::string(); }
void TSerialisateurParametreAnsiString::Detruire(void* AValeur) const {
  static_cast<std::string*>(AValeur)->~basic_string();
}
void TSerialisateurParametreAnsiString::Copier(const void* ASrc, void* ADst, bool) const {
  *static_cast<std::string*>(ADst) = *static_cast<const std::string*>(ASrc);
}
void TSerialisateurParametreAnsiString::Effacer(void* AValeur, bool) const {
  static_cast<std::string*>(AValeur)->clear();
}
void TSerialisateurParametreAnsiString::Ecrire(const void* AValeur, IFormatter& AFormateur, bool) const {
  const auto& texte = *static_cast<const std::string*>(AValeur);
  if (texte.size() > static_cast<size_t>(kTailleMaxLue)) throw EWriteError();
  const auto n = static_cast<Integer>(texte.size());
  if (AFormateur.WriteInteger(n) < 0 || (n > 0 && AFormateur.WriteBuffer(texte.data(), n) < 0)) throw EWriteError();
}
void TSerialisateurParametreAnsiString::Lire(void* AValeur, IFormatter& AFormateur, bool) const {
  Integer n = 0;
  VerifierLu(AFormateur.ReadInteger(n));
  // The count is checked before anything is allocated for it.
  if (n < 0 || n > kTailleMaxLue) throw EReadError();
  std::string lu(static_cast<size_t>(n), '\0');
  if (n > 0) VerifierLu(AFormateur.ReadBuffer(lu.data(), n));
  *static_cast<std::string*>(AValeur) = std::move(lu);
}

// --- interfaces ---

void TSerialisateurParametreInterface::Construire(void* AValeur) const { new (AValeur) TRef<IInterface>(); }
void TSerialisateurParametreInterface::Detruire(void* AValeur) const {
  static_cast<TRef<IInterface>*>(AValeur)->~TRef<IInterface>();
}
void TSerialisateurParametreInterface::Copier(const void* ASrc, void* ADst, bool) const {
  *static_cast<TRef<IInterface>*>(ADst) = *static_cast<const TRef<IInterface>*>(ASrc);
}
void TSerialisateurParametreInterface::Effacer(void* AValeur, bool) const {
  static_cast<TRef<IInterface>*>(AValeur)->Reset();
}
void TSerialisateurParametreInterface::Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  IInterface* i = static_cast<const TRef<IInterface>*>(AValeur)->Get();
  if (!ASurPlace)
    AFormateur.SerialiserInterface(i, TFSComplet::Format());
  else if (i)
    TFSComplet::Format()->SerialiserInterface(i, &AFormateur);
}
void TSerialisateurParametreInterface::Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  auto& valeur = *static_cast<TRef<IInterface>*>(AValeur);
  if (ASurPlace) {
    if (valeur) TFSComplet::Format()->DeserialiserInterface(valeur.Get(), &AFormateur);
    return;
  }
  TRef<IInterface> lu = AFormateur.DeserialiserInterface(TFSComplet::Format());
  if (!lu) {
    valeur.Reset();
    return;
  }
  void* p = nullptr;
  if (lu->QueryInterface(FGuid, &p) == S_OK && p) {
    lu->Release();  // the query's reference; lu keeps its own
    valeur = lu;
  }
}
void TSerialisateurParametreInterface::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteGUID(FGuid);
}
void TSerialisateurParametreInterface::DeserialiserTout(IFormatter* AFormatter,
                                                        TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  VerifierLu(AFormatter->ReadGUID(FGuid));
  FTypeNatif = false;
}
void TSerialisateurParametreInterface::TracerDeclaration(IFormatter* AFormatter,
                                                         TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteStartingBlock(u"Guid");
  AFormatter->WriteGUID(FGuid);
  AFormatter->WriteEndingBlock();
}

// --- objects ---

void TSerialisateurParametreObject::Copier(const void* ASrc, void* ADst, bool ALibererDst) const {
  TObject* src = *static_cast<TObject* const*>(ASrc);
  TObject*& dst = *static_cast<TObject**>(ADst);
  if (ALibererDst && dst && dst != src) Liberer(dst);
  dst = src;
}
void TSerialisateurParametreObject::Effacer(void* AValeur, bool ALiberer) const {
  TObject*& o = *static_cast<TObject**>(AValeur);
  if (ALiberer) Liberer(o);
  o = nullptr;
}
void TSerialisateurParametreObject::Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  TObject* o = *static_cast<TObject* const*>(AValeur);
  if (!ASurPlace)
    AFormateur.SerialiserObjet(o, TFSComplet::Format());
  else if (o)
    TFSComplet::Format()->SerialiserObjet(o, &AFormateur);
}
void TSerialisateurParametreObject::Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  TObject*& o = *static_cast<TObject**>(AValeur);
  if (ASurPlace) {
    if (o) TFSComplet::Format()->DeserialiserObjet(o, &AFormateur);
    return;
  }
  o = AFormateur.DeserialiserObjet(TFSComplet::Format()).release();  // the slot's holder frees it
}

// --- arrays ---

TSerialisateurParametreTableau::TSerialisateurParametreTableau()
    : FSousParametreElements(::core::Creer<TInfoParametreServiceInvocable>(false)) {
  FSousParametreElements->FNom = u"Elements";
}
TSerialisateurParametreTableau::~TSerialisateurParametreTableau() = default;

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::GetInfoSousParametreDeNom(const String&) {
  return FSousParametreElements.get();
}
TRef<ISerialisateurParametre> TSerialisateurParametreTableau::SerialisateurElements() const {
  return FSousParametreElements->FSerialisateur;
}
void TSerialisateurParametreTableau::SetSerialisateurElements(const TRef<ISerialisateurParametre>& AValeur) {
  FSousParametreElements->FSerialisateur = AValeur;
}
void TSerialisateurParametreTableau::LireAutresParametresSurPile(void* APile, Integer ATaillePile,
                                                                 TConteneurParametre*) {
  if (TSerialisateurParametre* e = FSousParametreElements->Serialisateur())
    e->LireAutresParametresSurPile(APile, ATaillePile, nullptr);
}
TSerialisateurParametre& TSerialisateurParametreTableau::Element() const {
  TSerialisateurParametre* e = FSousParametreElements->Serialisateur();
  if (!e) throw EMemoireParametre("tableau sans sérialiseur d'éléments");
  return *e;
}
void TSerialisateurParametreTableau::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormat->SerialiserObjet(FSousParametreElements.get(), AFormatter);
}
void TSerialisateurParametreTableau::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  AFormat->DeserialiserObjet(FSousParametreElements.get(), AFormatter);
  FTypeNatif = false;
}
void TSerialisateurParametreTableau::TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteStartingBlock(u"SousParametreElements");
  AFormat->SerialiserObjet(FSousParametreElements.get(), AFormatter);
  AFormatter->WriteEndingBlock();
}

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(Integer ANombreElements)
    : FNombreElements(ANombreElements) {
  FTypeNatif = true;
}
Integer TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  auto e = SerialisateurElements();
  return e ? e->TailleMemoire() * FNombreElements : 0;
}
template <class F>
void TSerialisateurParametreTableauTailleFixe::ChaqueElement(const void* AValeur, F&& f) const {
  TSerialisateurParametre& e = Element();
  const size_t pas = e.TailleNative();
  auto* base = static_cast<std::byte*>(const_cast<void*>(AValeur));
  for (Integer i = 0; i < FNombreElements; ++i) f(e, base + static_cast<size_t>(i) * pas, static_cast<size_t>(i) * pas);
}
void TSerialisateurParametreTableauTailleFixe::Construire(void* AValeur) const {
  ChaqueElement(AValeur, [](TSerialisateurParametre& e, std::byte* p, size_t) { e.Construire(p); });
}
void TSerialisateurParametreTableauTailleFixe::Detruire(void* AValeur) const {
  ChaqueElement(AValeur, [](TSerialisateurParametre& e, std::byte* p, size_t) { e.Detruire(p); });
}
void TSerialisateurParametreTableauTailleFixe::Copier(const void* ASrc, void* ADst, bool ALibererDst) const {
  auto* dst = static_cast<std::byte*>(ADst);
  ChaqueElement(ASrc, [&](TSerialisateurParametre& e, std::byte* p, size_t decalage) {
    e.Copier(p, dst + decalage, ALibererDst);
  });
}
void TSerialisateurParametreTableauTailleFixe::Effacer(void* AValeur, bool ALiberer) const {
  ChaqueElement(AValeur, [&](TSerialisateurParametre& e, std::byte* p, size_t) { e.Effacer(p, ALiberer); });
}
void TSerialisateurParametreTableauTailleFixe::Ecrire(const void* AValeur, IFormatter& AFormateur,
                                                      bool ASurPlace) const {
  ChaqueElement(AValeur, [&](TSerialisateurParametre& e, std::byte* p, size_t) { e.Ecrire(p, AFormateur, ASurPlace); });
}
void TSerialisateurParametreTableauTailleFixe::Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  ChaqueElement(AValeur, [&](TSerialisateurParametre& e, std::byte* p, size_t) { e.Lire(p, AFormateur, ASurPlace); });
}
void TSerialisateurParametreTableauTailleFixe::SerialiserTout(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FNombreElements);
}
void TSerialisateurParametreTableauTailleFixe::DeserialiserTout(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::DeserialiserTout(AFormatter, AFormat);
  Integer n = 0;
  VerifierLu(AFormatter->ReadInteger(n));
  if (n < 0 || n > kTailleMaxLue) throw EReadError();
  FNombreElements = n;
}
void TSerialisateurParametreTableauTailleFixe::TracerDeclaration(IFormatter* AFormatter,
                                                                 TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteStartingBlock(u"NombreElements");
  AFormatter->WriteInteger(FNombreElements);
  AFormatter->WriteEndingBlock();
}

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(const TDescriptionType* AType)
    : FType(AType) {
  FTypeNatif = true;
}
size_t TSerialisateurParametreTableauDynamique::TailleNative() const {
  return FType ? static_cast<size_t>(FType->Taille) : sizeof(void*);
}
void TSerialisateurParametreTableauDynamique::Construire(void* AValeur) const {
  if (!FType) VerifierTypeNatif();
  if (FType->ConstruireDyn) FType->ConstruireDyn(AValeur);
}
// A holder keeps the array in bytes: destroying it frees its block too.
void TSerialisateurParametreTableauDynamique::Detruire(void* AValeur) const {
  if (!FType) return;
  if (FType->DetruireDyn)
    FType->DetruireDyn(AValeur);
  else
    FType->RedimensionnerDyn(AValeur, 0);
}
void TSerialisateurParametreTableauDynamique::Copier(const void* ASrc, void* ADst, bool ALibererDst) const {
  if (!FType) VerifierTypeNatif();
  if (ASrc == ADst) return;
  TSerialisateurParametre& e = Element();
  void* src = const_cast<void*>(ASrc);
  const size_t n = FType->NombreDyn(src);
  for (size_t i = 0, m = FType->NombreDyn(ADst); i < m; ++i) e.Effacer(FType->ElementDyn(ADst, i), ALibererDst);
  FType->RedimensionnerDyn(ADst, n);
  for (size_t i = 0; i < n; ++i) e.Copier(FType->ElementDyn(src, i), FType->ElementDyn(ADst, i), false);
}
void TSerialisateurParametreTableauDynamique::Effacer(void* AValeur, bool ALiberer) const {
  if (!FType) VerifierTypeNatif();
  TSerialisateurParametre& e = Element();
  for (size_t i = 0, n = FType->NombreDyn(AValeur); i < n; ++i) e.Effacer(FType->ElementDyn(AValeur, i), ALiberer);
  FType->RedimensionnerDyn(AValeur, 0);
}
void TSerialisateurParametreTableauDynamique::Ecrire(const void* AValeur, IFormatter& AFormateur,
                                                     bool ASurPlace) const {
  if (!FType) VerifierTypeNatif();
  void* v = const_cast<void*>(AValeur);
  const size_t n = FType->NombreDyn(v);
  AFormateur.WriteInteger(static_cast<Integer>(n));
  TSerialisateurParametre& e = Element();
  for (size_t i = 0; i < n; ++i) e.Ecrire(FType->ElementDyn(v, i), AFormateur, ASurPlace);
}
// The count comes from the stream: it must fit in what remains before any
// element is made.
void TSerialisateurParametreTableauDynamique::Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  if (!FType) VerifierTypeNatif();
  Integer n = 0;
  VerifierLu(AFormateur.ReadInteger(n));
  if (n < 0) throw EReadError();
  if (TStream* s = AFormateur.GetStream(); s && n > s->Restant()) throw EReadError();
  Effacer(AValeur, false);
  FType->RedimensionnerDyn(AValeur, static_cast<size_t>(n));
  TSerialisateurParametre& e = Element();
  for (Integer i = 0; i < n; ++i) e.Lire(FType->ElementDyn(AValeur, static_cast<size_t>(i)), AFormateur, ASurPlace);
}

// --- records ---

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool)
    : FInfoChamps(::core::Creer<TListeInfoParametresServiceInvocable>(false)) {}
TSerialisateurParametreRecord::~TSerialisateurParametreRecord() = default;

void TSerialisateurParametreRecord::SetTailles(Integer ATaille, size_t ATailleNative) {
  FTaille = ATaille;
  FTailleNative = ATailleNative;
  FTypeNatif = true;
}
TInfoParametreServiceInvocable* TSerialisateurParametreRecord::GetInfoSousParametreDeNom(const String& ANom) {
  return FInfoChamps->GetInfoParametreDeNom(ANom);
}
namespace {
template <class F>
void ChaqueChamp(const TListeInfoParametresServiceInvocable& AChamps, const void* AValeur, F&& f) {
  auto* base = static_cast<std::byte*>(const_cast<void*>(AValeur));
  for (Integer i = 0, n = AChamps.GetNombreParametres(); i < n; ++i) {
    const TInfoParametreServiceInvocable* c = AChamps.GetInfoParametre(i);
    if (TSerialisateurParametre* s = c->Serialisateur()) f(*c, *s, base + c->FOffsetNatif);
  }
}
}  // namespace
void TSerialisateurParametreRecord::Construire(void* AValeur) const {
  ChaqueChamp(*FInfoChamps, AValeur, [](auto&, TSerialisateurParametre& s, std::byte* p) { s.Construire(p); });
}
void TSerialisateurParametreRecord::Detruire(void* AValeur) const {
  ChaqueChamp(*FInfoChamps, AValeur, [](auto&, TSerialisateurParametre& s, std::byte* p) { s.Detruire(p); });
}
void TSerialisateurParametreRecord::Copier(const void* ASrc, void* ADst, bool ALibererDst) const {
  auto* dst = static_cast<std::byte*>(ADst);
  const auto* src = static_cast<const std::byte*>(ASrc);
  ChaqueChamp(*FInfoChamps, ASrc, [&](const TInfoParametreServiceInvocable& c, TSerialisateurParametre& s, std::byte*) {
    s.Copier(src + c.FOffsetNatif, dst + c.FOffsetNatif, ALibererDst && !c.FNePasLibererLaValeur);
  });
}
void TSerialisateurParametreRecord::Effacer(void* AValeur, bool ALiberer) const {
  // Through the plan once a read or write has made it (made here, it could
  // be made before the last field is declared). The plan holds only fields
  // whose emptying ignores ALiberer.
  if (FPlanEtabli && FPlan) {
    FPlan->Effacer(AValeur);
    return;
  }
  ChaqueChamp(*FInfoChamps, AValeur, [&](const TInfoParametreServiceInvocable& c, TSerialisateurParametre& s,
                                         std::byte* p) { s.Effacer(p, ALiberer && !c.FNePasLibererLaValeur); });
}
void TSerialisateurParametreRecord::Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  ChaqueChamp(*FInfoChamps, AValeur,
              [&](auto&, TSerialisateurParametre& s, std::byte* p) { s.Ecrire(p, AFormateur, ASurPlace); });
}
void TSerialisateurParametreRecord::Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const {
  ChaqueChamp(*FInfoChamps, AValeur,
              [&](auto&, TSerialisateurParametre& s, std::byte* p) { s.Lire(p, AFormateur, ASurPlace); });
}
void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
  if (const TPlanArticle* plan = Plan(); plan && plan->EcrireSur(*AFormateur, AConteneur->AdresseValeur())) return;
  Ecrire(AConteneur->AdresseValeur(), *AFormateur, ASurPlace);
}
void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
  if (const TPlanArticle* plan = Plan(); plan && plan->LireDepuis(*AFormateur, AConteneur->AdresseValeur())) return;
  Lire(AConteneur->AdresseValeur(), *AFormateur, ASurPlace);
}
const TPlanArticle* TSerialisateurParametreRecord::Plan() const {
  if (!FPlanEtabli) {
    FPlan = TPlanArticle::Creer(const_cast<TSerialisateurParametreRecord&>(*this));
    FPlanEtabli = true;
  }
  return FPlan.get();
}
void TSerialisateurParametreRecord::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
  AFormat->SerialiserObjet(FInfoChamps.get(), AFormatter);
}
void TSerialisateurParametreRecord::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  Integer taille = 0;
  VerifierLu(AFormatter->ReadInteger(taille));
  if (taille < 0 || taille > kTailleMaxLue) throw EReadError();
  auto champs = std::unique_ptr<TListeInfoParametresServiceInvocable, TLibereur>(
      ::core::Creer<TListeInfoParametresServiceInvocable>(false));
  AFormat->DeserialiserObjet(champs.get(), AFormatter);
  FInfoChamps = std::move(champs);
  FTaille = taille;
  FTypeNatif = false;
  FPlan.reset();
  FPlanEtabli = false;
  DisposerChampsLus();
}
void TSerialisateurParametreRecord::DisposerChampsLus() {
  size_t natif = 0;
  for (Integer i = 0, n = FInfoChamps->GetNombreParametres(); i < n; ++i) {
    TInfoParametreServiceInvocable* c = FInfoChamps->GetInfoParametre(i);
    TSerialisateurParametre* s = c->Serialisateur();
    const Integer taille = s ? s->TailleMemoire() : 0;
    if (c->FOffset < 0 || taille < 0 || static_cast<int64_t>(c->FOffset) + taille > FTaille) throw EReadError();
    if (!s) continue;
    natif = AlignerNatif(natif, s->AlignementNatif());
    c->FOffsetNatif = natif;
    natif += s->TailleNative();
  }
  FTailleNative = natif;
}
void TSerialisateurParametreRecord::TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteStartingBlock(u"Taille");
  AFormatter->WriteInteger(FTaille);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(u"InfoChamps");
  FInfoChamps->TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteEndingBlock();
}

// --- parameter descriptions ---

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable(String ANom, Integer AOffset, TypeModesParametre AModes,
                                                               TRef<ISerialisateurParametre> ASerialisateur)
    : TObjetSerialisable(false), FNom(std::move(ANom)), FOffset(AOffset), FModes(AModes),
      FSerialisateur(std::move(ASerialisateur)) {}

bool TInfoParametreServiceInvocable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ITraceInfoInvocation>(this, AIID, AObjet) || TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

TSerialisateurParametre* TInfoParametreServiceInvocable::Serialisateur() const { return Natif(FSerialisateur.Get()); }

void* TInfoParametreServiceInvocable::GetAdresseValeurSurPile(void* APile, Integer ATaillePile) const {
  const bool parReference = FModes.Contient(TypeModeParametre::mpParReference);
  const int64_t besoin = parReference ? static_cast<int64_t>(sizeof(void*)) : TailleSurPile();
  if (!APile || FOffset < 0 || FOffset + besoin > ATaillePile)
    throw EMemoireParametre("paramètre hors de la pile d'appel");
  std::byte* p = static_cast<std::byte*>(APile) + FOffset;
  if (!parReference) return p;
  void* adresse;
  std::memcpy(&adresse, p, sizeof adresse);
  return adresse;
}

void TInfoParametreServiceInvocable::SetAdresseValeurSurPile(void* APile, Integer ATaillePile, void* AAdresse) const {
  if (!APile || FOffset < 0 || FOffset + static_cast<int64_t>(sizeof(void*)) > ATaillePile)
    throw EMemoireParametre("paramètre hors de la pile d'appel");
  std::memcpy(static_cast<std::byte*>(APile) + FOffset, &AAdresse, sizeof AAdresse);
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const {
  return FModes == TypeModesParametre{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};
}

Integer TInfoParametreServiceInvocable::TailleSurPile() const { return Aligner(TailleMemoireEx(), 4); }

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::GetInfoSousParametreDeNomEx(const String& ANom) const {
  return FSerialisateur ? FSerialisateur->GetInfoSousParametreDeNom(ANom) : nullptr;
}
TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneurEx() const {
  return FSerialisateur ? FSerialisateur->CreerConteneur(FNom) : nullptr;
}
void TInfoParametreServiceInvocable::DetruireConteneurEx(TConteneurParametre* AConteneur) const {
  if (FSerialisateur) FSerialisateur->DetruireConteneur(AConteneur);
}
void TInfoParametreServiceInvocable::CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst) const {
  if (FSerialisateur) FSerialisateur->CopierMemoire(APtrSrc, APtrDst, ALibererDst && !FNePasLibererLaValeur);
}
void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) const {
  if (FSerialisateur) FSerialisateur->ReinitialiserMemoire(APtrValeur, ALibererValeur && !FNePasLibererLaValeur);
}
void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                             bool ASurPlace) const {
  if (FSerialisateur) FSerialisateur->ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
}
void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                             bool ASurPlace) const {
  if (FSerialisateur) FSerialisateur->FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNom);
  AFormatter->WriteInteger(FOffset);
  uint8_t modes = 0;
  FModes.VersOctets(&modes);
  AFormatter->WriteByte(modes);
  AFormatter->SerialiserInterface(FSerialisateur.Get(), AFormat);
}

void TInfoParametreServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  String nom;
  Integer offset = 0;
  Byte modes = 0;
  VerifierLu(AFormatter->ReadString(nom));
  VerifierLu(AFormatter->ReadInteger(offset));
  VerifierLu(AFormatter->ReadByte(modes));
  TRef<IInterface> lu = AFormatter->DeserialiserInterface(AFormat);
  TRef<ISerialisateurParametre> s;
  if (lu) {
    s = Interroger<ISerialisateurParametre>(lu.Get());
    if (!s) throw std::bad_cast();
  }
  FNom = std::move(nom);
  FOffset = offset;
  FModes = TypeModesParametre::DepuisOctets(&modes);
  FSerialisateur = s;
}

void TInfoParametreServiceInvocable::TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  auto bloc = [&](const char16_t* ANom, const String& AValeur) {
    AFormatter->WriteStartingBlock(ANom);
    AFormatter->WriteString(AValeur);
    AFormatter->WriteEndingBlock();
  };
  bloc(u"Classe", ClasseType()->Nom);
  bloc(u"Nom", FNom);
  const TypeModesParametre entrant{TypeModeParametre::mpEntrant};
  if (!(FModes == entrant) && !RetourSurPlace()) {
    const String mode = !FModes.Contient(TypeModeParametre::mpEntrant)   ? u"OUT"
                        : FModes.Contient(TypeModeParametre::mpSortant) ? u"VAR"
                                                                         : u"CONST";
    bloc(u"Mode", mode);
  }
  AFormatter->WriteStartingBlock(u"Serialisateur");
  if (FSerialisateur) AFormat->SerialiserInterface(FSerialisateur.Get(), AFormatter);
  AFormatter->WriteEndingBlock();
}

// --- description lists ---

bool TListeInfoParametresServiceInvocable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ITraceInfoInvocation>(this, AIID, AObjet) || TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TListeInfoParametresServiceInvocable::SetNombreParametres(Integer AValeur) {
  if (AValeur < 0) AValeur = 0;
  while (GetNombreParametres() > AValeur) FInfoParametres.pop_back();
  while (GetNombreParametres() < AValeur)
    FInfoParametres.emplace_back(::core::Creer<TInfoParametreServiceInvocable>(false));
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::GetInfoParametre(Integer AIndice) const {
  return AIndice >= 0 && AIndice < GetNombreParametres() ? FInfoParametres[static_cast<size_t>(AIndice)].get()
                                                         : nullptr;
}

void TListeInfoParametresServiceInvocable::Ajouter(std::unique_ptr<TInfoParametreServiceInvocable, TLibereur> AInfo) {
  FInfoParametres.push_back(std::move(AInfo));
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::GetInfoParametreDeNom(
    const String& AChemin) const {
  const size_t point = AChemin.find(u'.');
  const String premier = AChemin.substr(0, point);
  for (const auto& info : FInfoParametres) {
    if (platform::ComparerSansCasseNiAccents(info->FNom, premier) != 0) continue;
    if (point == String::npos) return info.get();
    return info->GetInfoSousParametreDeNomEx(AChemin.substr(point + 1));
  }
  return nullptr;
}

void TListeInfoParametresServiceInvocable::SerialiserTout(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(GetNombreParametres());
  for (const auto& info : FInfoParametres) AFormat->SerialiserObjet(info.get(), AFormatter);
}

void TListeInfoParametresServiceInvocable::DeserialiserTout(IFormatter* AFormatter,
                                                            TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  Integer n = 0;
  VerifierLu(AFormatter->ReadInteger(n));
  // Each description takes at least its flag, name, offset and mode.
  if (n < 0) throw EReadError();
  if (TStream* s = AFormatter->GetStream(); s && static_cast<int64_t>(n) * 10 > s->Restant()) throw EReadError();
  SetNombreParametres(n);
  for (auto& info : FInfoParametres) AFormat->DeserialiserObjet(info.get(), AFormatter);
}

void TListeInfoParametresServiceInvocable::TracerDeclaration(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  for (const auto& info : FInfoParametres) {
    AFormatter->WriteStartingBlock(u"Parametre");
    info->TracerDeclaration(AFormatter, AFormat);
    AFormatter->WriteEndingBlock();
  }
}

// --- from a type description ---

namespace {
// A serializer of a single value holds nothing but its type's size and
// description and is never changed once made: one per type serves every
// record field and parameter of that type, for the whole process.
template <class S, class... A>
TRef<ISerialisateurParametre> Partage(Integer ATaille, const TDescriptionType* AType, A&&... AArgs) {
  static std::mutex verrou;
  // Never freed: the serializers outlive every table and proxy.
  static auto* faits = new std::map<std::pair<Integer, const TDescriptionType*>, TRef<ISerialisateurParametre>>();
  std::lock_guard<std::mutex> garde(verrou);
  TRef<ISerialisateurParametre>& r = (*faits)[{ATaille, AType}];
  if (!r) r = TRef<ISerialisateurParametre>(::core::CreerRef<S>(std::forward<A>(AArgs)...));
  return r;
}

TRef<ISerialisateurParametre> Brut(Integer ATaille, const TDescriptionType* AType) {
  return Partage<TSerialisateurParametreRaw>(ATaille, AType, ATaille, AType);
}
}  // namespace

TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TDescriptionType* AType, bool AOption,
                                                          TArrayOfClass* AClasses) {
  if (!AType) return {};
  const TDescriptionType& t = *AType;
  switch (t.Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
    case TTypeKind::tkFloat:
    case TTypeKind::tkSet:
    case TTypeKind::tkInt64:
      return Brut(TailleDeclaree(t), AType);
    case TTypeKind::tkClass:
      if (AClasses) AClasses->AjouterElement(AType);
      return Partage<TSerialisateurParametreObject>(0, nullptr, true);
    case TTypeKind::tkWString:
      return Partage<TSerialisateurParametreWideString>(0, nullptr, true);
    case TTypeKind::tkUString:
      return Partage<TSerialisateurParametreString>(0, nullptr, true);
    case TTypeKind::tkLString:
      return Partage<TSerialisateurParametreAnsiString>(0, nullptr, true);
    case TTypeKind::tkInterface:
      return Partage<TSerialisateurParametreInterface>(0, AType, t.Guid);
    case TTypeKind::tkArray: {
      if (!t.TypeElement) return Brut(TailleDeclaree(t), AType);
      auto r = ::core::CreerRef<TSerialisateurParametreTableauTailleFixe>(t.NombreElements);
      auto* s = r.Get();
      s->SetSerialisateurElements(CreerSerialisateurParametre(t.TypeElement, AOption, AClasses));
      if (!s->SerialisateurElements()) return {};
      return r;
    }
    case TTypeKind::tkDynArray: {
      if (!t.TypeElement || !t.NombreDyn) return {};
      auto r = ::core::CreerRef<TSerialisateurParametreTableauDynamique>(AType);
      auto* s = r.Get();
      s->SetSerialisateurElements(CreerSerialisateurParametre(t.TypeElement, AOption, AClasses));
      if (!s->SerialisateurElements()) return {};
      return r;
    }
    case TTypeKind::tkRecord: {
      const TypeInfoEnregistrement info = InfoEnregistrement(t);
      auto r = ::core::CreerRef<TSerialisateurParametreRecord>(true);
      auto* s = r.Get();
      s->SetTailles(info.TailleTotale, info.TailleNative);
      s->InfoChamps().Reserver(info.InfoChamps.size());
      for (const auto& champ : info.InfoChamps) {
        TRef<ISerialisateurParametre> sc =
            champ.PtrInfoChamp ? CreerSerialisateurParametre(champ.PtrInfoChamp, AOption, AClasses) : nullptr;
        if (!sc) sc = Brut(champ.Taille, nullptr);
        std::unique_ptr<TInfoParametreServiceInvocable, TLibereur> d(::core::Creer<TInfoParametreServiceInvocable>(
            champ.Nom, champ.Offset, TypeModesParametre{TypeModeParametre::mpEntrant}, sc));
        d->FOffsetNatif = champ.OffsetNatif;
        s->InfoChamps().Ajouter(std::move(d));
      }
      return r;
    }
    default:
      return {};
  }
}

namespace {
const bool kDeclares = [] {
  TObjetSerialisable::Declarer<TSerialisateurParametreRaw>();
  TObjetSerialisable::Declarer<TSerialisateurParametreString>();
  TObjetSerialisable::Declarer<TSerialisateurParametreWideString>();
  TObjetSerialisable::Declarer<TSerialisateurParametreAnsiString>();
  TObjetSerialisable::Declarer<TSerialisateurParametreInterface>();
  TObjetSerialisable::Declarer<TSerialisateurParametreObject>();
  TObjetSerialisable::Declarer<TSerialisateurParametreTableauTailleFixe>();
  TObjetSerialisable::Declarer<TSerialisateurParametreTableauDynamique>();
  TObjetSerialisable::Declarer<TSerialisateurParametreRecord>();
  TObjetSerialisable::Declarer<TInfoParametreServiceInvocable>();
  TObjetSerialisable::Declarer<TListeInfoParametresServiceInvocable>();
  return true;
}();
}  // namespace

}  // namespace core
