#include "objectdb/CommandesModification.h"

#include <cstring>
#include <typeinfo>

#include "core/PlanArticle.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LectureEnPlace.h"
#include "objectdb/NetXi.h"
#include "platform/Texte.h"

namespace objectdb {

using core::IFormatter;
using core::IResultat;
using core::TypeClasseFormatSerialisation;

// ---- alias links ----

namespace {

class TDelegueAlias : public core::TObjetInterfacable,
                      public virtual IAvecAliasCommande,
                      public virtual IAliasCommande {
 public:
  // Not counted: both entries are held by the registry, which outlives the link.
  TDelegueAlias(core::IMetaInfo* ACible, bool AVersAlias)
      : core::TObjetInterfacable(true), FCible(ACible), FVersAlias(AVersAlias) {}
  TRef<core::IMetaInfo> GetMetaInfo() override { return TRef<core::IMetaInfo>(FCible); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    if (FVersAlias) return Offrir<IAvecAliasCommande>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
    return Offrir<IAliasCommande>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  core::IMetaInfo* FCible;
  bool FVersAlias;
};

}  // namespace

TRef<core::IMetaInfo> AliasDeClasse(core::IMetaInfo* AMetaInfoClasse) {
  auto a = core::Interroger<IAvecAliasCommande>(static_cast<core::IInterface*>(AMetaInfoClasse));
  return a ? a->GetMetaInfo() : TRef<core::IMetaInfo>();
}

TRef<core::IMetaInfo> ClasseDAlias(core::IMetaInfo* AMetaInfoAlias) {
  auto a = core::Interroger<IAliasCommande>(static_cast<core::IInterface*>(AMetaInfoAlias));
  return a ? a->GetMetaInfo() : TRef<core::IMetaInfo>();
}

TRef<core::IMetaInfoClasse> TCommandeModification::DeclarerMetaInfoClasseCommande(core::TClasse AClasse,
                                                                                 TRef<core::IMetaInfo> AAlias) {
  core::TVerrouMetaInfo verrou;
  auto m = core::TSerializable::DeclarerMetaInfoClasse(AClasse);
  if (!m || !AAlias || AliasDeClasse(m.Get())) return m;
  auto extClasse = core::Interroger<core::IInterfaceExtensible>(static_cast<core::IInterface*>(m.Get()));
  auto extAlias = core::Interroger<core::IInterfaceExtensible>(static_cast<core::IInterface*>(AAlias.Get()));
  if (!extClasse || !extAlias) return m;
  extClasse->Etendre(IAvecAliasCommande::IID, core::CreerRef<TDelegueAlias>(AAlias.Get(), true).Get());
  extAlias->Etendre(IAliasCommande::IID, core::CreerRef<TDelegueAlias>(static_cast<core::IMetaInfo*>(m.Get()), false).Get());
  return m;
}

// ---- TCommandeModification ----

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee) : FNetDonnee(ANetDonnee) {
  if (ANetDonnee) FNomDonnee = ANetDonnee->NomDonnee();
}

bool TCommandeModification::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<ICommandeModificationBase, core::ISerialisableFichierCommandes, core::ILectureFichierCommandesPlusFormat,
                core::ILectureAvantArticleNetXiSerialise>(this, AIID, AObjet) ||
         TNotificationReseau::GetInterfacePropre(AIID, AObjet);
}

TRef<IResultat> TCommandeModification::TraiterOrdre() {
  if (!FNetDonnee)
    return core::NouvelleErreur(core::FormaterMessage(u"Donnée inconnue de la base : %s", {FNomDonnee}));
  return FNetDonnee->TraiterCommandeModification(this);
}

bool TCommandeModification::Reinitialiser() {
  ReinitialiserOrdre(InterlocuteurReseau(), false);
  FNetDonnee = nullptr;
  FNomDonnee.clear();
  return true;
}

void TCommandeModification::EcrireNom(IFormatter* AFormatter) {
  VerifierLu(AFormatter->WriteString(FNetDonnee ? FNetDonnee->NomDonnee() : FNomDonnee));
}

namespace {

// The name of a received command widened straight from the buffer into the
// command's string, which keeps its capacity. As ReadString, an empty count
// leaves the string as it was.
bool LireNomEnPlace(IFormatter* AFormatter, String& ANom) {
  TLectureEnPlace lecture(AFormatter);
  std::string_view octets;
  if (!lecture.Bloc(octets)) return false;
  if (!octets.empty()) platform::Utf8VersUtf16Dans(octets, ANom);
  lecture.Valider();
  return true;
}

// The data item the reading formatter's context knows by ANom, or null.
TCustomNetDonnee* DonneeConnue(IFormatter* AFormatter, const String& ANom) {
  auto contexte = core::Interroger<IContexteSerialisation>(AFormatter->GetContexte());
  return contexte ? core::ObjetComme<TCustomNetDonnee>(contexte->ChercherObjetConnu(ANom)) : nullptr;
}
}  // namespace

void TCommandeModification::LireNom(IFormatter* AFormatter) {
  if (!LireNomEnPlace(AFormatter, FNomDonnee)) VerifierLu(AFormatter->ReadString(FNomDonnee));
  FNetDonnee = DonneeConnue(AFormatter, FNomDonnee);
}

void TCommandeModification::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::SerialiserRequete(AFormatter, AFormat);
  EcrireNom(AFormatter);
  EcrireCorps(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::DeserialiserRequete(AFormatter, AFormat);
  LireNom(AFormatter);
  LireCorps(AFormatter, AFormat, false);
}

void TCommandeModification::SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EcrireNom(AFormatter);
  EcrireCorps(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                         TypeClasseFormatSerialisation AFormat) {
  LireNom(AFormatter);
  LireCorps(AFormatter, AFormat, false);
}

void TCommandeModification::DeserialiserPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  String ignore;
  bool ignoreB = false;
  VerifierLu(AFormatter->ReadString(ignore));
  VerifierLu(AFormatter->ReadBool(ignoreB));
  LireNom(AFormatter);
  LireCorps(AFormatter, AFormat, true);
}

void TCommandeModification::DeserialiserAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                   TypeClasseFormatSerialisation AFormat) {
  bool ignore = false;
  VerifierLu(AFormatter->ReadBool(ignore));
  LireNom(AFormatter);
  LireCorps(AFormatter, AFormat, true);
}

// ---- TArticleNetXiSerialise ----

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi) : core::TObjetSerialisable(false), FNetXi(ANetXi) {
  if (FNetXi) FConteneurNetArticle = FNetXi->CreerConteneurNetArticle();
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, Cardinal ANumeroArticle)
    : TArticleNetXiSerialise(ANetXi) {
  if (FNetXi && ANumeroArticle != 0) FNetXi->SerialisationXiArticle(ANumeroArticle, FIdent, FConteneurNetArticle);
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  if (FNetXi) FNetXi->DetruireConteneurNetArticle(FConteneurNetArticle);
}

void TArticleNetXiSerialise::Rattacher(TNetXi* ANetXi) {
  if (FNetXi) FNetXi->DetruireConteneurNetArticle(FConteneurNetArticle);
  FConteneurNetArticle = nullptr;
  FIdent = 0;
  FNetXi = ANetXi;
  if (FNetXi) FConteneurNetArticle = FNetXi->CreerConteneurNetArticle();
}

std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> TArticleNetXiSerialise::CreerEtSerialiserContenu(
    TNetXi* ANetXi, const void* AContenu) {
  std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> a(core::Creer<TArticleNetXiSerialise>(ANetXi));
  if (ANetXi && AContenu) {
    a->FIdent = ANetXi->Xi()->GetIdent_(AContenu);
    auto erreur = ANetXi->SerialiserArticle_(AContenu, a->FConteneurNetArticle, TypeNetCommande::M, 0);
    if (erreur) erreur->DeclencherException();
  }
  return a;
}

bool TArticleNetXiSerialise::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::ISerialisableFichierCommandes>(this, AIID, AObjet) ||
         core::TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TArticleNetXiSerialise::EcrireContenu(IFormatter* AFormatter) {
  if (!FNetXi) throw EExceptionSerialisationArticle(u"Article sans table");
  VerifierLu(AFormatter->WriteCardinal(FIdent));
  VerifierLu(AFormatter->WriteInteger(FNetXi->TailleNetArticle()));
  FNetXi->EcrireNetArticle(AFormatter, FConteneurNetArticle);
}

void TArticleNetXiSerialise::LireContenu(IFormatter* AFormatter) {
  if (!FNetXi) throw EExceptionDeserialisationArticle(u"Article sans table");
  Integer taille = 0;
  VerifierLu(AFormatter->ReadCardinal(FIdent));
  VerifierLu(AFormatter->ReadInteger(taille));
  FNetXi->LireNetArticle(AFormatter, FConteneurNetArticle);
}

void TArticleNetXiSerialise::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  EcrireContenu(AFormatter);
}

void TArticleNetXiSerialise::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  bool temporaire = false;
  VerifierLu(AFormatter->ReadBool(temporaire));  // the flag read is not this object's business
  LireContenu(AFormatter);
}

void TArticleNetXiSerialise::SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  EcrireContenu(AFormatter);
}

void TArticleNetXiSerialise::DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  LireContenu(AFormatter);
}

// ---- TCommandeModificationArticle ----

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ANetXi, TypeNetCommande ACommande,
                                                           Cardinal ANumeroArticle)
    : TCommandeModification(ANetXi),
      FCommande(ACommande),
      FArticleNetXiSerialise(core::Creer<TArticleNetXiSerialise>(ANetXi, ANumeroArticle)) {}

TCommandeModificationArticle::~TCommandeModificationArticle() = default;

TRef<core::IMetaInfo> TCommandeModificationArticle::Alias() {
  return core::TSingletonMetaInfo::GetMetaInfo(core::GuidDe("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"), u"MA");
}
TRef<core::IMetaInfo> TCommandeModificationArticle::GetMetaInfoAlias() { return Alias(); }

TNetXi* TCommandeModificationArticle::NetXi() const { return FNetDonnee ? FNetDonnee->CommeNetXi() : nullptr; }

TArticleNetXiSerialise& TCommandeModificationArticle::Article() {
  Decoder();
  if (!FArticleNetXiSerialise) FArticleNetXiSerialise = PrendreArticle(NetXi());
  return *FArticleNetXiSerialise;
}

std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> TCommandeModificationArticle::PrendreArticle(TNetXi* ANetXi) {
  if (!FArticleLibre) return core::Creer<TArticleNetXiSerialise>(ANetXi);
  auto a = std::move(FArticleLibre);
  a->Rattacher(ANetXi);
  return a;
}

void TCommandeModificationArticle::LibererArticle() {
  if (!FArticleNetXiSerialise) return;
  FArticleNetXiSerialise->Rattacher(nullptr);
  FArticleLibre = std::move(FArticleNetXiSerialise);
}

bool TCommandeModificationArticle::Reinitialiser() {
  TCommandeModification::Reinitialiser();
  FCommande = TypeNetCommande::C;
  LibererArticle();
  FDecodageEnAttente = false;
  FFormatNetXiSerialise = nullptr;
  return true;
}

Cardinal TCommandeModificationArticle::Ident() { return Article().FIdent; }
void TCommandeModificationArticle::SetIdent(Cardinal AValeur) { Article().FIdent = AValeur; }
core::TConteneurParametre* TCommandeModificationArticle::ConteneurNetArticle() {
  return Article().FConteneurNetArticle;
}

namespace {
// Reads the image's leading values (the request form's temporary flag, then
// ident and stored size) from the block's own buffer rather than through
// three formatter calls; the record itself is read by its table as always.
bool DeserialiserBlocEnPlace(TArticleNetXiSerialise& AArticle, core::TBinaryFormatter& AFormateur,
                             TypeClasseFormatSerialisation AFormat) {
  const bool requete = AFormat == core::TFSModeRequete::Format();
  if (!AArticle.FNetXi || (!requete && AFormat != core::TFSFichierCommandes::Format())) return false;
  // The block formatter made its own memory stream (no stream was given).
  TLectureEnPlace lecture(&AFormateur, *static_cast<core::TMemoryStream*>(AFormateur.Stream()));
  bool temporaire = false;
  Cardinal ident = 0;
  Integer taille = 0;
  if ((requete && !lecture.Booleen(temporaire)) || !lecture.Valeur(ident) || !lecture.Valeur(taille)) return false;
  lecture.Valider();
  AArticle.FIdent = ident;
  AArticle.FNetXi->LireNetArticle(&AFormateur, AArticle.FConteneurNetArticle);
  return true;
}

// The fast path of a block's decoding. The block holds an image object,
// which offers no request form: for every command the request policy would
// ask it for that interface, fall back to the full form and ask again for
// ISerialisable. The two forms a block is written in call its reading
// straight; any other goes through the policy.
void DeserialiserBloc(TArticleNetXiSerialise& AArticle, core::TBinaryFormatter& AFormateur,
                      TypeClasseFormatSerialisation AFormat) {
  if (DeserialiserBlocEnPlace(AArticle, AFormateur, AFormat)) return;
  if (AFormat == core::TFSModeRequete::Format())
    AArticle.DeserialiserTout(&AFormateur, AFormat);
  else if (AFormat == core::TFSFichierCommandes::Format())
    AArticle.DeserialiserFichierCommandes(&AFormateur, AFormat);
  else
    AFormat->DeserialiserObjet(&AArticle, &AFormateur);
}
}  // namespace

void TCommandeModificationArticle::Decoder() {
  if (!FDecodageEnAttente) return;
  // Cleared first: a block that does not decode is not decoded twice.
  FDecodageEnAttente = false;
  // Decoded as it was read: only its first asking is left to mark.
  if (FArticleNetXiSerialise) return;
  auto* netXi = NetXi();
  if (!netXi) throw EExceptionDeserialisationArticle(u"Commande d'article sans table : " + FNomDonnee);
  auto article = PrendreArticle(netXi);
  DeserialiserBloc(*article, *FFormateurNetXiSerialise, FFormatNetXiSerialise);
  FArticleNetXiSerialise = std::move(article);
}

void TCommandeModificationArticle::EcrireCorps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  VerifierLu(AFormatter->WriteInteger(static_cast<Integer>(FCommande)));
  auto binaire = core::Interroger<core::IBinaryFormatter>(static_cast<core::IInterface*>(AFormatter));
  if (!binaire) throw EExceptionSerialisationArticle(u"Commande d'article hors d'un flux binaire");
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> bloc(
      core::Creer<core::TBinaryFormatter>(AFormatter->GetEncodage(), true));
  AFormat->SerialiserObjet(&Article(), bloc.get());
  VerifierLu(binaire->WriteStream(*bloc->Stream()));
}

namespace {
// An operation and a block as a received command carries them, in place.
bool LireOperationEtBloc(TLectureEnPlace& ALecture, Integer& AOperation, std::string_view& ABloc) {
  return ALecture.Valeur(AOperation) && AOperation >= 0 && AOperation <= static_cast<Integer>(TypeNetCommande::S) &&
         ALecture.Bloc(ABloc);
}

// The block's bytes go straight into the kept block buffer.
void CopierBloc(std::string_view AOctets, core::TBinaryFormatter& ABloc) {
  // The block formatter made its own memory stream (no stream was given).
  auto* flux = static_cast<core::TMemoryStream*>(ABloc.Stream());
  const auto* debut = reinterpret_cast<const uint8_t*>(AOctets.data());
  flux->Donnees().assign(debut, debut + AOctets.size());
  flux->core::TMemoryStream::Seek(0, core::TOrigineFlux::soFromBeginning);
}

// The operation and the block of a received command taken from the buffer,
// with no formatter call for either. False, with nothing consumed, when the
// buffer is not in memory or either value does not fit in it.
bool LireBlocEnPlace(IFormatter* AFormatter, Integer& AOperation, core::TBinaryFormatter& ABloc) {
  TLectureEnPlace lecture(AFormatter);
  std::string_view octets;
  if (!LireOperationEtBloc(lecture, AOperation, octets)) return false;
  lecture.Valider();
  CopierBloc(octets, ABloc);
  return true;
}
}  // namespace

// The block just copied into the kept buffer is the command's, decoded when
// first asked for.
void TCommandeModificationArticle::GarderBlocRecu(TypeNetCommande ACommande, TypeClasseFormatSerialisation AFormat) {
  FCommande = ACommande;
  LibererArticle();
  FFormatNetXiSerialise = AFormat;
  FDecodageEnAttente = true;
}

void TCommandeModificationArticle::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  if (!DeserialiserRequeteEnPlace(AFormatter, AFormat)) TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
}

namespace {
// The plan a table's images are read with when its serializer is the
// record serializer itself, which reads through its plan when it can
// (LireNetArticle); null for any other table, whose images go its own way.
const core::TPlanArticle* PlanDImage(TNetXi& ANetXi) {
  if (ANetXi.InfosArticle().SerialisationManuelle) return nullptr;
  core::ISerialisateurParametre* s = ANetXi.Serialisateur();
  if (!s) return nullptr;
  core::TSerialisateurParametre* natif = s->SerialisateurNatif();
  if (!natif || typeid(*natif) != typeid(core::TSerialisateurParametreRecord)) return nullptr;
  return static_cast<core::TSerialisateurParametreRecord*>(natif)->Plan();
}

// The request form's leading values of a block: the temporary flag, the
// ident and the stored size (ignored on reading).
constexpr size_t kEnteteBloc = 1 + sizeof(Cardinal) + sizeof(Integer);
}  // namespace

// The fast path of a received record command: the order's flag, the data
// name, the operation and the block read in one pass over the buffer they
// came in, where the general path goes down three levels of reads, each
// asking the stream anew where it stands. It reads what the general path
// reads and sets what it sets. False, with nothing read or set, when the
// buffer is not in memory, the command has request parameters or is of a
// class that reads its own body, its block formatter is not made yet (the
// first command makes it) or a value does not fit; the general path then
// reads, or refuses, as it always does. Where the table's record plan reads
// the block whole, it is decoded here into the table's image at once, though
// the command still looks undecoded until its ident or image is first asked.
bool TCommandeModificationArticle::DeserialiserRequeteEnPlace(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) {
  if (!FFormateurNetXiSerialise || ClasseType() != ClasseStatique() ||
      AFormatter->GetEncodage() != FFormateurNetXiSerialise->GetEncodage())
    return false;
  const auto& parametres = Parametres();
  for (size_t i = 0; i < parametres.size(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreRequete(static_cast<Integer>(i), format)) return false;
  }
  TLectureEnPlace lecture(AFormatter);
  bool attendue = false;
  std::string_view nom, bloc;
  Integer operation = 0;
  if (!lecture.Booleen(attendue) || !lecture.Bloc(nom) || !LireOperationEtBloc(lecture, operation, bloc)) return false;
  lecture.Valider();
  FReponseAttendue = attendue;
  // As ReadString, an empty count leaves the name as it was.
  if (nom.empty())
    FNetDonnee = DonneeConnue(AFormatter, FNomDonnee);
  else
    ResoudreNomRecu(AFormatter, nom);
  const auto commande = static_cast<TypeNetCommande>(operation);
  // A block in the request form is decoded at once from the bytes it came
  // in, into the image its table gives, as Decoder would decode it from the
  // kept copy: the copy and the formatter's reads over it are spared. Not
  // for a command without table, a table whose images its plan does not
  // read, or a block the plan does not read whole: that block is kept and
  // decoded when first asked for, which reports the failure as it did.
  if (auto* netXi = NetXi(); netXi && AFormat == core::TFSModeRequete::Format() && bloc.size() >= kEnteteBloc)
    if (const core::TPlanArticle* plan = PlanDImage(*netXi)) {
      LibererArticle();
      auto article = PrendreArticle(netXi);
      const auto* octets = reinterpret_cast<const uint8_t*>(bloc.data());
      if (article->FConteneurNetArticle &&
          plan->Lire(octets + kEnteteBloc, static_cast<int64_t>(bloc.size() - kEnteteBloc),
                     article->FConteneurNetArticle->AdresseValeur()) >= 0) {
        std::memcpy(&article->FIdent, octets + 1, sizeof(Cardinal));
        FCommande = commande;
        FArticleNetXiSerialise = std::move(article);
        FFormatNetXiSerialise = AFormat;
        // Seen from outside as any received block, waiting to be asked for.
        FDecodageEnAttente = true;
        return true;
      }
      // Given back as GarderBlocRecu gives it: the kept copy is decoded afresh.
      article->Rattacher(nullptr);
      FArticleLibre = std::move(article);
    }
  CopierBloc(bloc, *FFormateurNetXiSerialise);
  GarderBlocRecu(static_cast<TypeNetCommande>(operation), AFormat);
  return true;
}


// The name AOctets widened into FNomDonnee and resolved as DonneeConnue
// does. A reader's commands name the same few items again and again, and
// asking the context costs a query for its interface, a lookup by the wide
// name and a cast each time. The answer is kept with the context's address
// and the resolutions' count read before the lookup, and given again only
// for the same bytes, the same address and the same count: no context that
// follows its resolutions was made, destroyed or changed in between, so the
// address is still that context's and its lookup would answer the same. A
// context that does not follow them is asked every time; an unknown name,
// whose lookup may throw, is never kept.
void TCommandeModificationArticle::ResoudreNomRecu(IFormatter* AFormatter, std::string_view AOctets) {
  const uint64_t generation = GenerationResolutions();
  // Lent: the formatter keeps the context for the whole read.
  core::IInterface* const contexte = AFormatter->ContexteEmprunte();
  TNomResolu& r = FNomResolu;
  if (r.FDonnee && r.FGeneration == generation && r.FContexte == contexte && r.FOctets == AOctets) {
    FNomDonnee = r.FNom;
    FNetDonnee = r.FDonnee;
    return;
  }
  r.FDonnee = nullptr;
  platform::Utf8VersUtf16Dans(AOctets, FNomDonnee);
  auto c = core::Interroger<IContexteSerialisation>(contexte);
  FNetDonnee = c ? core::ObjetComme<TCustomNetDonnee>(c->ChercherObjetConnu(FNomDonnee)) : nullptr;
  if (!FNetDonnee || !c->ResolutionsSuivies()) return;
  r.FContexte = contexte;
  r.FGeneration = generation;
  r.FOctets.assign(AOctets);
  r.FNom = FNomDonnee;
  r.FDonnee = FNetDonnee;
}

void TCommandeModificationArticle::LireCorps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                             bool AEnLigne) {
  if (!AEnLigne && FFormateurNetXiSerialise && AFormatter->GetEncodage() == FFormateurNetXiSerialise->GetEncodage()) {
    Integer operation = 0;
    if (LireBlocEnPlace(AFormatter, operation, *FFormateurNetXiSerialise)) {
      GarderBlocRecu(static_cast<TypeNetCommande>(operation), AFormat);
      return;
    }
  }
  Integer operation = 0;
  VerifierLu(AFormatter->ReadInteger(operation));
  if (operation < 0 || operation > static_cast<Integer>(TypeNetCommande::S)) throw core::EReadError();
  FCommande = static_cast<TypeNetCommande>(operation);
  LibererArticle();
  FDecodageEnAttente = false;
  if (AEnLigne) {
    auto* netXi = NetXi();
    if (!netXi) throw EExceptionDeserialisationArticle(u"Commande d'article sans table : " + FNomDonnee);
    auto article = PrendreArticle(netXi);
    AFormat->DeserialiserObjet(article.get(), AFormatter);
    FArticleNetXiSerialise = std::move(article);
    return;
  }
  auto binaire = core::Interroger<core::IBinaryFormatter>(static_cast<core::IInterface*>(AFormatter));
  if (!binaire) throw core::EReadError();
  // The block's formatter and its buffer serve every command read into this one.
  if (!FFormateurNetXiSerialise)
    FFormateurNetXiSerialise = core::Creer<core::TBinaryFormatter>(AFormatter->GetEncodage(), true);
  core::TBinaryFormatter& bloc = *FFormateurNetXiSerialise;
  bloc.SetEncodage(AFormatter->GetEncodage());
  bloc.Stream()->SetSize(0);
  bloc.Stream()->SetPosition(0);
  VerifierLu(binaire->ReadStream(*bloc.Stream()));
  bloc.Stream()->SetPosition(0);
  FFormatNetXiSerialise = AFormat;
  FDecodageEnAttente = true;
}

// ---- TCommandeModificationParametreBase ----

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee,
                                                                       const String& ANomParametresBase,
                                                                       Integer AIdentifiantMethode,
                                                                       core::TCustomParametres AParametres)
    : TCommandeModification(ANetDonnee), FNomParametresBase(ANomParametresBase), FIdentifiantMethode(AIdentifiantMethode) {
  for (auto& p : AParametres) AjouterParametre(std::move(p));
}

bool TCommandeModificationParametreBase::Reinitialiser() {
  TCommandeModification::Reinitialiser();
  FNomParametresBase.clear();
  FIdentifiantMethode = 0;
  FParametres->Vider();
  return true;
}

void TCommandeModificationParametreBase::AjouterParametre(core::TPossede<core::TCustomParametre> AParametre) {
  if (!AParametre) return;
  AParametre->SetTemporaire(false);
  // A second parameter of the same name replaces the first, which is freed.
  const String nom = AParametre->Nom();
  core::TObject* ancien = FParametres->GetValeur(nom);
  FParametres->SetValeur(nom, AParametre.release());
  if (ancien) core::Liberer(ancien);
}

TRef<core::IMetaInfo> TCommandeModificationParametreBase::Alias() {
  return core::TSingletonMetaInfo::GetMetaInfo(core::GuidDe("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"), u"MP");
}
TRef<core::IMetaInfo> TCommandeModificationParametreBase::GetMetaInfoAlias() { return Alias(); }

void TCommandeModificationParametreBase::EcrireCorps(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  VerifierLu(AFormatter->WriteString(FNomParametresBase));
  VerifierLu(AFormatter->WriteInteger(FIdentifiantMethode));
  const Integer n = FParametres->NombreCles();
  VerifierLu(AFormatter->WriteInteger(n));
  for (Integer i = 0; i < n; ++i) {
    const String nom = FParametres->NiemeCle(i);
    VerifierLu(AFormatter->WriteString(nom));
    AFormatter->SerialiserObjet(FParametres->GetValeur(nom), core::TFSElements::Format());
  }
}

void TCommandeModificationParametreBase::LireCorps(IFormatter* AFormatter, TypeClasseFormatSerialisation, bool) {
  VerifierLu(AFormatter->ReadString(FNomParametresBase));
  VerifierLu(AFormatter->ReadInteger(FIdentifiantMethode));
  Integer n = 0;
  VerifierLu(AFormatter->ReadInteger(n));
  if (n < 0) throw core::EReadError();
  FParametres->Vider();
  for (Integer i = 0; i < n; ++i) {
    String nom;
    VerifierLu(AFormatter->ReadString(nom));
    core::TPossede<core::TObject> o = AFormatter->DeserialiserObjet(core::TFSElements::Format());
    auto p = core::PossedeComme<core::TCustomParametre>(o);
    if (!p) throw core::EReadError();
    p->SetNom(nom);
    AjouterParametre(std::move(p));
  }
}

void TCommandeModification::DeclarerClassesCommandes() {
  core::TVerrouMetaInfo verrou;
  DeclarerMetaInfoClasseCommande(TCommandeModificationArticle::ClasseStatique(), TCommandeModificationArticle::Alias());
  DeclarerMetaInfoClasseCommande(TCommandeModificationParametreBase::ClasseStatique(),
                                 TCommandeModificationParametreBase::Alias());
  core::TObjetSerialisable::Declarer<TArticleNetXiSerialise>();
}

namespace {
const bool kCommandesDeclarees = [] {
  TCommandeModification::DeclarerClassesCommandes();
  return true;
}();
}  // namespace

}  // namespace objectdb
