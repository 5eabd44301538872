#include "objectdb/NetDatabaseFormatter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "objectdb/NetBase.h"
#include "platform/Texte.h"

namespace objectdb {

using core::FormaterMessage;
using core::IErreur;
using core::NouvelleErreur;

namespace {
const String kParam = u"PARAM";
const String kData = u"DATA";
const String kCmd = u"CMD";
// The tag "CMD" as it is stored: its byte count, then its letters.
constexpr uint8_t kTagCmd[] = {3, 0, 0, 0, 'C', 'M', 'D'};

[[nodiscard]] TRef<core::IResultat> Erreur(const String& AMessage) { return TRef<core::IResultat>(NouvelleErreur(AMessage)); }

[[noreturn]] void ErreurLecture(const String& AModele, const String& ANom) {
  throw EExceptionLectureStream(Erreur(FormaterMessage(AModele, {ANom})));
}
}  // namespace

Integer TSqueletteNetFichier::GetNombreNetDonnees() const {
  Integer n = 0;
  for (const auto& e : FElements) n += e.FGenre == TypeGenreElementSquelette::GES_NetDonnee;
  return n;
}

TElementSquelette& TSqueletteNetFichier::AjouterElement(TElementSquelette AElement) {
  FElements.push_back(std::move(AElement));
  return FElements.back();
}

String TNetDatabaseFormatter::NomFichier() const { return FNetFichier ? FNetFichier->GetNomFichier() : String(); }

bool TNetDatabaseFormatter::FichierPorteParametres() const { return FNetFichier && FNetFichier->PorteParametres(); }

void TNetDatabaseFormatter::Sauter(int64_t ACompte) { GetStream()->Seek(ACompte, core::TOrigineFlux::soFromCurrent); }

// Reads a record's size, checked against what the stream still holds.
Integer TNetDatabaseFormatter::LireTailleRecord(int64_t& ADebutContenu) {
  Integer n = 0;
  ReadInteger(n);
  ADebutContenu = GetStream()->Position();
  if (n < 0 || n > GetStream()->GetSize() - ADebutContenu) return -1;
  return n;
}

// ---- meta-information with command aliases ----

Integer TNetDatabaseFormatter::WriteMetaInfo(core::IMetaInfo* AMetaInfo) {
  auto alias = AMetaInfo ? AliasDeClasse(AMetaInfo) : TRef<core::IMetaInfo>();
  return TNetFormatter::WriteMetaInfo(alias ? alias.Get() : AMetaInfo);
}

TRef<core::IMetaInfo> TNetDatabaseFormatter::ReadMetaInfo() {
  auto m = TNetFormatter::ReadMetaInfo();
  auto classe = m ? ClasseDAlias(m.Get()) : TRef<core::IMetaInfo>();
  return classe ? classe : m;
}

// ---- reading ----

TRef<IErreur> TNetDatabaseFormatter::LireEnteteFichierSquelette(TSqueletteNetFichier* ASquelette) {
  FNbNetDonneesLues = 0;
  const String nom = NomFichier();
  const String erreurEntete = u"LireEnteteFichier %s : Erreur chargement";
  if (GetStream()->Read(&FEnteteNetFichier, sizeof(FEnteteNetFichier)) != sizeof(FEnteteNetFichier))
    ErreurLecture(erreurEntete, nom);
  if (GestionEnteteNetBase() &&
      GetStream()->Read(&FEnteteNetBase, sizeof(FEnteteNetBase)) != sizeof(FEnteteNetBase))
    ErreurLecture(erreurEntete, nom);
  if (FEnteteNetBase.NombreNetDonnees < 0) ErreurLecture(erreurEntete, nom);
  if (ASquelette) {
    ASquelette->FEnteteNetFichier = FEnteteNetFichier;
    ASquelette->FGestionEnteteNetBase = GestionEnteteNetBase();
    ASquelette->FEnteteNetBase = FEnteteNetBase;
  } else if (FNetFichier) {
    FNetFichier->Contexte()->VersionLueDansEntete(FEnteteNetFichier.VersionBase());
  }
  // A scan without a file object finds the block by its tag.
  const int64_t debut = GetStream()->Position();
  bool avecParametres = FichierPorteParametres();
  if (!FNetFichier) {
    avecParametres = TagSuivant(kParam);
    GetStream()->SetPosition(debut);
  }
  if (!avecParametres) return {};
  if (!TagSuivant(kParam)) ErreurLecture(erreurEntete, nom);
  int64_t contenu = 0;
  const Integer n = LireTailleRecord(contenu);
  if (n < 0) ErreurLecture(erreurEntete, nom);
  TRef<IErreur> erreur;
  if (ASquelette) {
    ASquelette->AjouterElement({u"PARAMETRES", TypeGenreElementSquelette::GES_ParametresBase, debut,
                                contenu + n - debut});
    Sauter(n);
  } else if (FNetFichier) {
    erreur = FNetFichier->LireParametres(this);
  } else {
    Sauter(n);
  }
  if (GetStream()->Position() != contenu + n) ErreurLecture(erreurEntete, nom);
  return erreur;
}

// True when the next string is ATag (consumed); otherwise the stream is
// where it was.
bool TNetDatabaseFormatter::TagSuivant(const String& ATag) {
  const int64_t position = GetStream()->Position();
  const bool exceptions = GetWithExceptions();
  SetWithExceptions(false);
  String tag;
  bool lu = false;
  // A tag is short: a longer count is not a tag, whatever follows.
  Integer longueur = 0;
  if (GetStream()->Read(&longueur, 4) == 4 && longueur == static_cast<Integer>(ATag.size())) {
    GetStream()->SetPosition(position);
    lu = ReadString(tag) >= 0 && tag == ATag;
  }
  SetWithExceptions(exceptions);
  if (!lu) GetStream()->SetPosition(position);
  return lu;
}

bool TNetDatabaseFormatter::NetDonneeSuivante() {
  if (TagSuivant(kData)) return true;
  if (GestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNbNetDonneesLues)
    throw EExceptionLectureStream(Erreur(u"Nombre de tables lues inférieur au nombre de tables écrites"));
  return false;
}

bool TNetDatabaseFormatter::CommandeSuivante() {
  FDebutCommande = GetStream()->Position();
  FDebutQueueCoupee = -1;
  if (EstQueueCoupee(FDebutCommande)) {
    FDebutQueueCoupee = FDebutCommande;
    return false;
  }
  if (TagSuivant(kCmd)) return true;
  // Bytes after the last command that start no record: an earlier record
  // took less or more than it was written with. Reading on would drop them,
  // and every command appended after them, unseen.
  if (GetStream()->Position() < GetStream()->GetSize()) ErreurCommande();
  return false;
}

// Commands are appended in one write at the end: a write cut short leaves a
// proper prefix of CMD records, and the last one is where the file stops
// inside it. A size that fits, or a negative one, is no cut but damage, left
// to the command's reading.
bool TNetDatabaseFormatter::EstQueueCoupee(int64_t ADebut) {
  constexpr int64_t kTailleTag = sizeof(kTagCmd);
  core::TStream* s = GetStream();
  const int64_t reste = s->GetSize() - ADebut;
  if (reste <= 0) return false;
  core::TRestaurerPosition restaurer(s);
  uint8_t debut[kTailleTag + 4] = {};
  const int64_t lus = s->Read(debut, std::min<int64_t>(reste, sizeof(debut)));
  if (lus != std::min<int64_t>(reste, sizeof(debut))) return false;
  if (std::memcmp(debut, kTagCmd, static_cast<size_t>(std::min(lus, kTailleTag))) != 0) return false;
  if (reste < kTailleTag + 4) return true;
  Integer taille = 0;
  std::memcpy(&taille, debut + kTailleTag, 4);
  return taille >= 0 && taille > reste - kTailleTag - 4;
}

// A damaged command names its file and where its record starts.
void TNetDatabaseFormatter::ErreurCommande() {
  TRef<IErreur> e = NouvelleErreur(FormaterMessage(u"LireCommande %s : Erreur chargement", {NomFichier()}));
  e->Add(Erreur(
      FormaterMessage(u"Commande illisible à l'octet %s du fichier", {platform::U16(std::to_string(FDebutCommande))})));
  throw EExceptionLectureStream(TRef<core::IResultat>(e));
}

TRef<IErreur> TNetDatabaseFormatter::LireNetDonneeSquelette(TCustomNetDonnee*& ANetDonnee,
                                                           TSqueletteNetFichier* ASquelette) {
  ANetDonnee = nullptr;
  String nomDonnee, nomClasse;
  ReadString(nomDonnee);
  ReadString(nomClasse);
  int64_t contenu = 0;
  const Integer n = LireTailleRecord(contenu);
  const String differenceTaille = u"Différence de taille écrite et lue de la netdonnee %s";
  if (n < 0) ErreurLecture(differenceTaille, nomDonnee);
  // A header announcing fewer records than the file holds is damage too.
  if (GestionEnteteNetBase() && FNbNetDonneesLues >= FEnteteNetBase.NombreNetDonnees)
    throw EExceptionLectureStream(Erreur(u"Nombre de tables lues inférieur au nombre de tables écrites"));
  TRef<IErreur> erreur;
  if (ASquelette) {
    ASquelette->AjouterElement({nomDonnee, TypeGenreElementSquelette::GES_NetDonnee, FPositionSignature,
                                contenu + n - FPositionSignature});
    Sauter(n);
  } else {
    TCustomNetDonnee* donnee = FNetFichier ? FNetFichier->Contexte()->NetDonneeDuNom(nomDonnee) : nullptr;
    if (donnee) {
      try {
        donnee->DeserialiserTout(this, core::TFSComplet::Format());
        ANetDonnee = donnee;
      } catch (EExceptionDeserializationNetDonnee& e) {
        erreur = NouvelleErreur(e.Message());
        GetStream()->SetPosition(contenu + n);
      } catch (core::EFluxLecture&) {
        // Decoding ran past the end of what the stream holds.
        ErreurLecture(differenceTaille, nomDonnee);
      }
    } else {
      Sauter(n);
      erreur = NouvelleErreur(FormaterMessage(
          u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)", {nomDonnee}));
    }
  }
  ++FNbNetDonneesLues;
  if (GetStream()->Position() != contenu + n) ErreurLecture(differenceTaille, nomDonnee);
  return erreur;
}

TRef<IErreur> TNetDatabaseFormatter::LireCommandeSquelette(core::TPossede<TCommandeModification>& ACommande,
                                                          TSqueletteNetFichier* ASquelette) {
  ACommande.reset();
  int64_t contenu = 0;
  const Integer n = LireTailleRecord(contenu);
  if (n < 0) ErreurCommande();
  if (ASquelette) {
    const int64_t fin = contenu + n;
    if (!FElementCommandes)
      FElementCommandes = &ASquelette->AjouterElement(
          {u"COMMANDES", TypeGenreElementSquelette::GES_Commandes, FPositionSignature, fin - FPositionSignature});
    else
      FElementCommandes->FTaille += fin - FPositionSignature;
    Sauter(n);
  } else {
    core::TPossede<core::TObject> objet;
    try {
      objet = DeserialiserObjet(GetFormatCommandes());
    } catch (core::EFluxLecture&) {
      ErreurCommande();
    } catch (core::EMetaInfoManquante&) {
      ErreurCommande();
    }
    auto commande = core::PossedeComme<TCommandeModification>(objet);
    if (!commande || GetStream()->Position() != contenu + n) ErreurCommande();
    ACommande = std::move(commande);
  }
  if (GetStream()->Position() != contenu + n) ErreurCommande();
  return {};
}

TypeInfosVersionFichier TNetDatabaseFormatter::InfosVersionFichier(core::TypeVersion& AVersion,
                                                                   TypeProduitQuorvel& AProduit) {
  AProduit = Produit();
  core::TStream* s = GetStream();
  const int64_t position = s->Position();
  TypeEnteteNetFichier entete{};
  s->SetPosition(0);
  const bool lu = s->Read(&entete, sizeof(entete)) == sizeof(entete);
  s->SetPosition(position);
  if (!lu) return TypeInfosVersionFichier::ivFormatInconnu;
  AVersion = entete.VersionBase();
  return TypeInfosVersionFichier::ivLues;
}

// ---- writing ----

int64_t TNetDatabaseFormatter::ReserverTaille() {
  const int64_t position = GetStream()->Position();
  const Integer zero = 0;
  if (GetStream()->Write(&zero, 4) != 4) throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  return position;
}

void TNetDatabaseFormatter::EcrireTaille(int64_t APlaceHolder) {
  core::TStream* s = GetStream();
  const int64_t fin = s->Position();
  if (s->Seek(APlaceHolder, core::TOrigineFlux::soFromBeginning) != APlaceHolder)
    throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  const Integer taille = static_cast<Integer>(fin - APlaceHolder - 4);
  if (s->Write(&taille, 4) != 4) throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  s->SetPosition(fin);
}

TRef<IErreur> TNetDatabaseFormatter::EcrireEnteteFichier() {
  FEnteteNetFichier = TypeEnteteNetFichier{};
  FEnteteNetFichier.Signature = Signature();
  FEnteteNetFichier.VersionFichier = 1;
  FEnteteNetFichier.SousVersionFichier = 0;
  if (TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr)
    FEnteteNetFichier.SetVersionBase(contexte->VersionEcriture());
  if (GetStream()->Write(&FEnteteNetFichier, sizeof(FEnteteNetFichier)) != sizeof(FEnteteNetFichier))
    throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  if (GestionEnteteNetBase()) {
    // The records that this file holds (the base's whole count only in a
    // single-file base, where the two agree).
    FEnteteNetBase.NombreNetDonnees = FNetFichier ? FNetFichier->GetNombreDonnees() : 0;
    if (GetStream()->Write(&FEnteteNetBase, sizeof(FEnteteNetBase)) != sizeof(FEnteteNetBase))
      throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  }
  if (!FichierPorteParametres()) return {};
  WriteString(kParam);
  const int64_t taille = ReserverTaille();
  TRef<IErreur> erreur;
  try {
    erreur = FNetFichier->EcrireParametres(this);
  } catch (...) {
    EcrireTaille(taille);
    throw;
  }
  EcrireTaille(taille);
  return erreur;
}

TRef<IErreur> TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ANetDonnee) {
  WriteString(kData);
  WriteString(ANetDonnee->NomDonnee());
  WriteString(ANetDonnee->ClassName());
  const int64_t taille = ReserverTaille();
  TRef<IErreur> erreur;
  try {
    ANetDonnee->SerialiserTout(this, core::TFSComplet::Format());
  } catch (EExceptionSerializationNetDonnee& e) {
    // The item's own errors (which records, which references) go up with it.
    erreur = core::Interroger<core::IErreur>(e.GetResultat());
    if (!erreur) erreur = NouvelleErreur(e.Message());
  }
  EcrireTaille(taille);
  return erreur;
}

TRef<IErreur> TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande) {
  try {
    GetStream()->Seek(0, core::TOrigineFlux::soFromEnd);
    WriteString(kCmd);
    const int64_t taille = ReserverTaille();
    SerialiserObjet(ACommande, GetFormatCommandes());
    EcrireTaille(taille);
  } catch (EExceptionEcritureCommande&) {
    throw;
  } catch (std::exception& e) {
    throw EExceptionEcritureCommande(Erreur(platform::U16(e.what())));
  }
  return {};
}

TRef<IErreur> TNetDatabaseFormatter::EcrireParametresBases() {
  return FNetFichier ? FNetFichier->EcrireParametresBases() : TRef<IErreur>();
}

// ---- skeleton and copy ----

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette() {
  core::TStream* s = GetStream();
  core::TRestaurerPosition restaurer(s);
  auto squelette = std::make_unique<TSqueletteNetFichier>();
  FElementCommandes = nullptr;
  s->SetPosition(0);
  core::LeverSiErreur(LireEnteteFichierSquelette(squelette.get()));
  TCustomNetDonnee* donnee = nullptr;
  for (;;) {
    FPositionSignature = s->Position();
    if (!NetDonneeSuivante()) break;
    core::LeverSiErreur(LireNetDonneeSquelette(donnee, squelette.get()));
  }
  core::TPossede<TCommandeModification> commande;
  FPositionSignature = s->Position();
  while (CommandeSuivante()) {
    core::LeverSiErreur(LireCommandeSquelette(commande, squelette.get()));
    FPositionSignature = s->Position();
  }
  FElementCommandes = nullptr;
  return squelette;
}

void TNetDatabaseFormatter::CopierSaufNetDonnees(const TSqueletteNetFichier& ASquelette,
                                                 core::IFormatter* ADestination, const std::set<String>& ANoms) {
  core::TStream* source = GetStream();
  core::TStream* cible = ADestination->GetStream();
  core::TRestaurerPosition restaurer(source);
  const auto ecrire = [&](const void* AOctets, int64_t ATaille) {
    if (cible->Write(AOctets, ATaille) != ATaille) throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  };
  ecrire(&ASquelette.FEnteteNetFichier, sizeof(ASquelette.FEnteteNetFichier));
  if (ASquelette.FGestionEnteteNetBase) {
    TypeEnteteNetBase entete{ASquelette.GetNombreNetDonnees() - static_cast<Integer>(ANoms.size())};
    ecrire(&entete, sizeof(entete));
  }
  for (Integer i = 0; i < ASquelette.GetNombreElements(); ++i) {
    const auto& e = ASquelette.GetElement(i);
    if (e.FGenre == TypeGenreElementSquelette::GES_NetDonnee && ANoms.count(e.FNom)) continue;
    source->SetPosition(e.FDebut);
    if (cible->CopyFrom(*source, e.FTaille) != e.FTaille) throw EExceptionEcritureFichier(Erreur(u"Erreur d'écriture"));
  }
}

void SerialiserFichiersSaufNetDonnees(TNetBase& ANetBase, TNetFichier& ANetFichier, const std::set<String>& ANoms,
                                      core::IFormatter* AFormatter) {
  const bool ouvertIci = !ANetFichier.EstOuvert();
  if (ouvertIci) {
    if (auto e = ANetFichier.OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, true))
      throw EExceptionLectureFichier(TRef<core::IResultat>(e));
  }
  struct TFermer {
    TNetFichier& F;
    bool Fermer;
    ~TFermer() {
      if (Fermer) F.FermerFichier();
    }
  } fermer{ANetFichier, ouvertIci};
  auto liste = ANetFichier.GetListeNetFormatterClass();
  TNetFormatterClass classe = liste ? liste->GetNetFormatterLecture(&ANetFichier) : nullptr;
  if (!classe) throw EExceptionFormatFichierInconnu(Erreur(u"TNetFichier.Lire : Format de fichier inconnu"));
  PNetFormatter f = classe->Creer(&ANetFichier);
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(f.get());
  if (!db) return;
  core::TMemoryStream copie;
  try {
    auto squelette = db->ConstruireSquelette();
    core::TBinaryFormatter destination(core::TEncodage::Utf8, true, &copie, false);
    db->CopierSaufNetDonnees(*squelette, &destination, ANoms);
  } catch (std::exception&) {
    ANetBase.SerialiserBase(AFormatter, true);
    return;
  }
  copie.SetPosition(0);
  EcrireBlocStream(AFormatter, copie);
}

}  // namespace objectdb
