#include "formats/product/NetTableVlq.h"

#include <cstring>
#include <map>
#include <optional>

#include "core/PlanArticle.h"
#include "core/SerialiseurParametres.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/NetBaseVlq.h"
#include "formats/product/NetRegistreVlq.h"
#include "formats/shared/NetTableQdr_MEF.h"
#include "objectdb/OrdresReseau.h"
#include "objectdb/References.h"
#include "webserver/PublicationServeurHttp.h"
#include "platform/Texte.h"

namespace formats::product {

// ---- records of an earlier revision ----

namespace {

bool EstTexte(const core::TDescriptionType& AType) {
  return AType.Genre == core::TTypeKind::tkUString ||
         (AType.Genre == core::TTypeKind::tkRecord && AType.AttributStringRepr &&
          AType.Nom.starts_with(u"TypeChaineCourte"));
}
// Short strings of any width and strings are stored as one string.
bool NomDeTexte(const String& ANom) { return ANom == u"string" || ANom.starts_with(u"TypeChaineCourte"); }
bool EstEntier(const core::TDescriptionType& AType) {
  return AType.EstOrdinal() || AType.Genre == core::TTypeKind::tkInt64;
}
bool EstFlottant(const core::TDescriptionType& AType) {
  return AType.Genre == core::TTypeKind::tkFloat &&
         (AType.SousTypeFlottant == core::TFloatType::ftSingle || AType.SousTypeFlottant == core::TFloatType::ftDouble);
}

// The described types an earlier field may name, by name and declared
// width: the built-in ones and those of the product's records.
const core::TDescriptionType* TypeDeNom(const String& ANom, Integer ATaille) {
  static const auto types = [] {
    std::map<std::pair<String, Integer>, const core::TDescriptionType*> r;
    const auto ajouter = [&](const core::TDescriptionType* AType) {
      if (AType) r.emplace(std::make_pair(AType->Nom, core::TailleDeclaree(*AType)), AType);
    };
    // Earlier revisions kept the web users' statistics' space in its 4 bytes.
    [&]<class... T>() {
      (ajouter(core::DescriptionSiConnue<T>()), ...);
    }.template operator()<bool, core::Byte, core::Word, Cardinal, Integer, int8_t, int16_t, core::Int64, float, double,
                          webserver::TypeGenreEspace>();
    for (const TTableRegistreVlq& t : RegistreTablesVlq())
      for (const core::TChampDescription& c : t.Enregistrement().Champs) ajouter(c.Type);
    return r;
  }();
  const auto it = types.find({ANom, ATaille});
  return it == types.end() ? nullptr : it->second;
}

}  // namespace

// The earlier record is read whole into an image of its own fields (laid
// out natively one after the other, through the record plan when the
// formatter allows it), then each field is copied or converted into the
// current record.
class TNetTableVlqBase::TConversion {
 public:
  enum class Genre : uint8_t { Octets, Chaine, Copie, Texte, Entier, Flottant };
  struct TCopie {
    Genre G = Genre::Octets;
    size_t Source = 0;  // in the image
    size_t Cible = 0;   // in the current record
    const core::TDescriptionType* TypeSource = nullptr;
    const core::TDescriptionType* TypeCible = nullptr;
    TRef<core::ISerialisateurParametre> Serialisateur;  // Copie: the field's
  };
  core::TDescriptionType Image;
  core::TSerialisateurParametre* NatifImage = nullptr;
  // The image read into, which keeps its serializer.
  std::unique_ptr<core::TConteneurParametre> Tampon;
  std::unique_ptr<core::TPlanArticle> Plan;
  std::vector<TCopie> Copies;

  void Lire(core::IFormatter& AFormateur, uint8_t* AArticle) const {
    uint8_t* image = static_cast<uint8_t*>(Tampon->AdresseValeur());
    if (!Plan || !Plan->LireDepuis(AFormateur, image)) NatifImage->Lire(image, AFormateur, true);
    for (const TCopie& c : Copies) {
      uint8_t* source = image + c.Source;
      uint8_t* cible = AArticle + c.Cible;
      switch (c.G) {
        case Genre::Octets: std::memcpy(cible, source, static_cast<size_t>(c.TypeSource->Taille)); break;
        case Genre::Chaine:
          std::swap(*reinterpret_cast<String*>(cible), *reinterpret_cast<String*>(source));
          break;
        case Genre::Copie:
          c.Serialisateur->SerialisateurNatif()->Copier(source, cible, true);
          break;
        case Genre::Texte: {
          // Between a string and a short string, or short strings of two widths.
          const String texte = c.TypeSource->Genre == core::TTypeKind::tkUString
                                   ? *reinterpret_cast<const String*>(source)
                                   : c.TypeSource->AttributStringRepr->ToStringRepr(source);
          if (c.TypeCible->Genre == core::TTypeKind::tkUString)
            *reinterpret_cast<String*>(cible) = texte;
          else
            c.TypeCible->AttributStringRepr->FromStrinRepr(cible, texte);
          break;
        }
        case Genre::Entier: {
          const core::Int64 v = c.TypeSource->LireOrdinal(source);
          if (v >= c.TypeCible->Min && v <= c.TypeCible->Max) c.TypeCible->EcrireOrdinal(cible, v);
          break;
        }
        case Genre::Flottant: {
          const double v = c.TypeSource->SousTypeFlottant == core::TFloatType::ftSingle
                               ? static_cast<double>(*reinterpret_cast<const float*>(source))
                               : *reinterpret_cast<const double*>(source);
          if (c.TypeCible->SousTypeFlottant == core::TFloatType::ftSingle)
            *reinterpret_cast<float*>(cible) = static_cast<float>(v);
          else
            *reinterpret_cast<double*>(cible) = v;
          break;
        }
      }
    }
  }
};

namespace {

size_t AlignementNatif(const core::TDescriptionType& AType) {
  if (AType.Genre == core::TTypeKind::tkUString) return alignof(String);
  if (EstEntier(AType) || AType.Genre == core::TTypeKind::tkFloat)
    return std::clamp<size_t>(static_cast<size_t>(AType.Taille), 1, 8);
  return alignof(std::max_align_t);
}

// Copied as their bytes: ordinals, floats, sets, and records and arrays of them.
bool SimplesOctets(const core::TDescriptionType& AType) {
  switch (AType.Genre) {
    case core::TTypeKind::tkArray:
      return AType.TypeElement && SimplesOctets(*AType.TypeElement);
    case core::TTypeKind::tkRecord:
      // The short strings' characters are no described field.
      return std::ranges::all_of(AType.Champs,
                                 [](const core::TChampDescription& c) { return !c.Type || SimplesOctets(*c.Type); });
    case core::TTypeKind::tkSet:
    case core::TTypeKind::tkFloat:
      return true;
    default:
      return EstEntier(AType);
  }
}

}  // namespace

TNetTableVlqBase::~TNetTableVlqBase() = default;

void TNetTableVlqBase::TLibererConversion::operator()(TConversion* AConversion) const { delete AConversion; }

bool TNetTableVlqBase::EstReference(Integer AOffset) const {
  return FXi && std::ranges::any_of(FXi->Referencements(),
                                    [&](const auto& ARef) { return ARef->FChamp && ARef->FChamp->FOffset == AOffset; });
}

void TNetTableVlqBase::LireDisposition(const std::vector<TChampDispositionVlq>* AChamps, bool ASansDonnee) {
  FRangeesSansDonnee = AChamps && ASansDonnee;
  if (!AChamps) {
    if (FConversion) FInfosArticle.SerialisationManuelle = FSerialisationManuelleInitiale;
    FConversion.reset();
    return;
  }
  using G = TConversion::Genre;
  std::unique_ptr<TConversion, TLibererConversion> conversion(new TConversion);
  conversion->Image = core::description::Record("TImageAncienne", 0);
  const core::TDescriptionType& courant = DescriptionStockee();
  size_t taille = 0;
  for (const TChampDispositionVlq& ancien : *AChamps) {
    const auto refus = [&](const String& AMotif) {
      return objectdb::EExceptionLectureFichier(FNomDonnee + u" : le champ " + ancien.Nom +
                                                u" d'une révision antérieure " + AMotif);
    };
    const core::TChampDescription* cible = nullptr;
    for (const core::TChampDescription& d : courant.Champs)
      if (d.Nom == ancien.Nom && d.Type) cible = &d;
    // A plain value that is a reference now named no row by its ident
    // then: read and dropped, the field keeping what a new row holds.
    if (cible && !ancien.Reference && EstReference(cible->Offset)) cible = nullptr;
    const core::TDescriptionType* source = nullptr;
    std::optional<G> genre;
    if (cible && cible->Type->Nom == ancien.Type && core::TailleDeclaree(*cible->Type) == ancien.Taille) {
      source = cible->Type;
      genre = source->Genre == core::TTypeKind::tkUString ? G::Chaine
              : SimplesOctets(*source)                   ? G::Octets
                                                         : G::Copie;
    } else if (const core::TDescriptionType* connu = TypeDeNom(ancien.Type, ancien.Taille);
               connu && connu->AttributStringRepr && ancien.Type.starts_with(u"TypeChaineCourte")) {
      // A short string of another width: a file holds its record as it is,
      // so it is read in its own type, then as text into the current field.
      source = connu;
      if (cible && EstTexte(*cible->Type)) genre = G::Texte;
    } else if (NomDeTexte(ancien.Type)) {
      // Streams write strings and short strings of any width alike.
      source = core::DescriptionSiConnue<String>();
      if (cible && EstTexte(*cible->Type))
        genre = cible->Type->Genre == core::TTypeKind::tkUString ? G::Chaine : G::Texte;
    } else {
      source = connu;
      if (!source)
        throw refus(u"est de type " + ancien.Type + u" " + platform::U16(std::to_string(ancien.Taille)) +
                    u", inconnu de ce programme");
      if (cible && EstEntier(*source) && EstEntier(*cible->Type))
        genre = G::Entier;
      else if (cible && EstFlottant(*source) && EstFlottant(*cible->Type))
        genre = G::Flottant;
    }
    const size_t alignement = AlignementNatif(*source);
    taille = (taille + alignement - 1) / alignement * alignement;
    conversion->Image.Champs.push_back({ancien.Nom, source, static_cast<Integer>(taille)});
    if (genre) {
      TRef<core::ISerialisateurParametre> s = genre == G::Copie ? core::CreerSerialisateurParametre(source) : nullptr;
      if (genre == G::Copie && (!s || !s->SerialisateurNatif())) throw refus(u"ne peut être copié");
      conversion->Copies.push_back({*genre, taille, static_cast<size_t>(cible->Offset), source, cible->Type, s});
    }
    taille += static_cast<size_t>(source->Taille);
  }
  conversion->Image.Taille = static_cast<Integer>(taille);
  const TRef<core::ISerialisateurParametre> image = core::CreerSerialisateurParametre(&conversion->Image);
  conversion->NatifImage = image ? image->SerialisateurNatif() : nullptr;
  if (!conversion->NatifImage)
    throw objectdb::EExceptionLectureFichier(FNomDonnee + u" : le format d'une révision antérieure ne peut être lu");
  conversion->Tampon = std::make_unique<core::TConteneurParametre>(String(), conversion->NatifImage);
  conversion->Plan = core::TPlanArticle::Creer(*conversion->NatifImage);
  if (!FConversion) FSerialisationManuelleInitiale = FInfosArticle.SerialisationManuelle;
  FConversion = std::move(conversion);
  FInfosArticle.SerialisationManuelle = true;
}

void TNetTableVlqBase::LireNetArticleALaMain(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneur) {
  if (!FSerialisateur || !AConteneur)
    throw objectdb::EExceptionLectureFichier(u"Table sans format d'article : " + FNomDonnee);
  if (!FConversion || !FXi) {
    FSerialisateur->FormateurVersConteneur(AConteneur, AFormateur, true);
    return;
  }
  // What a new row holds, then what the earlier record gives.
  FXi->InitialiserArticle_(AConteneur->AdresseValeur());
  FConversion->Lire(*AFormateur, static_cast<uint8_t*>(AConteneur->AdresseValeur()));
}

void TNetTableVlqBase::EcrireNetArticleALaMain(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneur) {
  // Always the current record.
  if (!FSerialisateur || !AConteneur)
    throw objectdb::EExceptionEcritureFichier(u"Table sans format d'article : " + FNomDonnee);
  FSerialisateur->ConteneurVersFormateur(AConteneur, AFormateur, true);
}

using formats::shared::IdentEnNumeroDeserialisation;
using formats::shared::NumeroEnIdentSerialisation;

TRef<core::IErreur> TNetTableVlqBase::IdentsEnNumeros(void* AArticle) {
  TRef<core::IErreur> erreur;
  if (!FXi) return erreur;
  const bool section = EtatBase(objectdb::TypeEtatBase::ebEnChargement);
  // Those of a previous row that was not created go.
  if (section) FAutoReferences.resize(FAutoReferencesAttribuees);
  for (const auto& r : FXi->Referencements()) {
    if (r->FParIdent) continue;
    const Cardinal ident = r->Valeur(AArticle);
    if (ident == 0) continue;
    objectdb::TXiClientServeur_* cible = r->TableReferencee(AArticle);
    if (cible == FXi && section) {
      // Its row may come later in the section.
      FAutoReferences.push_back({0, r.get(), ident});
      r->SetValeur(AArticle, 0);
      continue;
    }
    r->SetValeur(AArticle, IdentEnNumeroDeserialisation(cible, IdentTraduit(cible, ident), false, FXi, erreur));
  }
  return erreur;
}

Cardinal TNetTableVlqBase::IdentTraduit(const objectdb::TXiClientServeur_* ACible, Cardinal AIdent) const {
  if (!FMEFFusionnes || ACible != FMEFFusionnes) return AIdent;
  // A merged row names the kept one; an ident never recorded is looked up,
  // and reported, as it stands.
  const Cardinal traduit = Convertisseurs()->Translater(formats::shared::kTranslateurMEFAvant12, AIdent);
  return traduit ? traduit : AIdent;
}

TRef<core::IErreur> TNetTableVlqBase::NumerosEnIdents(void* AImage) const {
  TRef<core::IErreur> erreur;
  if (!FXi) return erreur;
  for (const auto& r : FXi->Referencements()) {
    if (r->FParIdent) continue;
    const Cardinal numero = r->Valeur(AImage);
    if (numero == 0) continue;
    r->SetValeur(AImage, NumeroEnIdentSerialisation(r->TableReferencee(AImage), numero, false, FXi, erreur));
  }
  return erreur;
}

TRef<core::IErreur> TNetTableVlqBase::FaireApresChargementArticle(Cardinal ANumero) {
  // The self-references just kept belong to the row now created.
  for (; FAutoReferencesAttribuees < FAutoReferences.size(); ++FAutoReferencesAttribuees)
    FAutoReferences[FAutoReferencesAttribuees].Numero = ANumero;
  return TNetXiQdr::FaireApresChargementArticle(ANumero);
}

void TNetTableVlqBase::FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) {
  if (auto* base = dynamic_cast<TNetBaseVlq*>(NetBase())) base->VerifierDispositionAvantTable(FNomDonnee);
  core::TDictionnaireConvertisseurs* dictionnaire = Convertisseurs();
  FMEFFusionnes = dictionnaire && dictionnaire->ContainsKey(formats::shared::kTranslateurMEFAvant12) && FBaseXi
                      ? FBaseXi->GetTable<model::shared::TXiMEF>()
                      : nullptr;
  TNetXiQdr::FaireAvantLectureDonnee(AErreur);
}

void TNetTableVlqBase::FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) {
  // A row that was not created leaves its references unattributed: dropped.
  FAutoReferences.resize(FAutoReferencesAttribuees);
  if (FXi && !FAutoReferences.empty()) {
    TRef<core::IErreur> erreur;
    void* article = FXi->AllouerBufferTemporaire();
    for (const TAutoReference& a : FAutoReferences) {
      if (!FXi->GetContenuArticle_(a.Numero, article)) continue;
      a.Reference->SetValeur(article, IdentEnNumeroDeserialisation(FXi, a.Ident, false, FXi, erreur));
      FXi->ModifierArticle_Untyped(a.Numero, article);
    }
    FXi->LibererBufferTemporaire(article);
    core::AjouterAErreur(erreur, AErreur, u"LireDonnee " + FNomDonnee);
  }
  FAutoReferences.clear();
  FAutoReferencesAttribuees = 0;
  FMEFFusionnes = nullptr;
  TNetXiQdr::FaireApresLectureDonnee(AErreur);
}

}  // namespace formats::product
