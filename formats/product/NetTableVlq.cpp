#include "formats/product/NetTableVlq.h"

#include <map>

#include "core/SerialiseurParametres.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/NetRegistreVlq.h"
#include "objectdb/OrdresReseau.h"
#include "objectdb/References.h"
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
    for (const core::TDescriptionType* t :
         {core::DescriptionSiConnue<bool>(), core::DescriptionSiConnue<core::Byte>(),
          core::DescriptionSiConnue<core::Word>(), core::DescriptionSiConnue<Cardinal>(),
          core::DescriptionSiConnue<Integer>(), core::DescriptionSiConnue<int8_t>(),
          core::DescriptionSiConnue<int16_t>(), core::DescriptionSiConnue<core::Int64>(),
          core::DescriptionSiConnue<float>(), core::DescriptionSiConnue<double>()})
      ajouter(t);
    for (const TTableRegistreVlq& t : RegistreTablesVlq())
      for (const core::TChampDescription& c : t.Enregistrement().Champs) ajouter(c.Type);
    return r;
  }();
  const auto it = types.find({ANom, ATaille});
  return it == types.end() ? nullptr : it->second;
}

}  // namespace

class TNetTableVlqBase::TConversion {
 public:
  enum class Genre : uint8_t { Direct, Texte, Entier, Flottant, Sauter, SauterTexte };
  struct TChamp {
    Genre G = Genre::Sauter;
    TRef<core::ISerialisateurParametre> Serialisateur;  // of the stored type
    core::TSerialisateurParametre* Natif = nullptr;
    const core::TDescriptionType* Source = nullptr;
    const core::TDescriptionType* Cible = nullptr;
    size_t Offset = 0;  // the current field's, in the record
    std::unique_ptr<std::max_align_t[]> Tampon;  // a stored value read apart
  };
  std::vector<TChamp> Champs;

  ~TConversion() {
    for (TChamp& c : Champs)
      if (c.Tampon) c.Natif->Detruire(c.Tampon.get());
  }

  void Lire(core::IFormatter& AFormateur, uint8_t* AArticle, const String& ATable) const {
    for (const TChamp& c : Champs) {
      uint8_t* cible = AArticle + c.Offset;
      switch (c.G) {
        case Genre::Direct:
          c.Natif->Lire(cible, AFormateur, true);
          break;
        case Genre::Texte:
        case Genre::SauterTexte: {
          String texte;
          if (AFormateur.ReadString(texte) < 0)
            throw objectdb::EExceptionLectureFichier(ATable + u" : texte d'une révision antérieure illisible");
          if (c.G == Genre::SauterTexte) break;
          if (c.Cible->Genre == core::TTypeKind::tkUString)
            *reinterpret_cast<String*>(cible) = std::move(texte);
          else
            c.Cible->AttributStringRepr->FromStrinRepr(cible, texte);
          break;
        }
        default: {
          void* tampon = c.Tampon.get();
          c.Natif->Lire(tampon, AFormateur, true);
          if (c.G == Genre::Entier) {
            const core::Int64 v = c.Source->LireOrdinal(tampon);
            if (v >= c.Cible->Min && v <= c.Cible->Max) c.Cible->EcrireOrdinal(cible, v);
          } else if (c.G == Genre::Flottant) {
            const double v = c.Source->SousTypeFlottant == core::TFloatType::ftSingle
                                 ? static_cast<double>(*static_cast<const float*>(tampon))
                                 : *static_cast<const double*>(tampon);
            if (c.Cible->SousTypeFlottant == core::TFloatType::ftSingle)
              *reinterpret_cast<float*>(cible) = static_cast<float>(v);
            else
              *reinterpret_cast<double*>(cible) = v;
          }
          break;
        }
      }
    }
  }
};

TNetTableVlqBase::~TNetTableVlqBase() = default;

void TNetTableVlqBase::TLibererConversion::operator()(TConversion* AConversion) const { delete AConversion; }

void TNetTableVlqBase::LireDisposition(const std::vector<TChampDispositionVlq>* AChamps) {
  if (!AChamps) {
    if (FConversion) FInfosArticle.SerialisationManuelle = FSerialisationManuelleInitiale;
    FConversion.reset();
    return;
  }
  std::unique_ptr<TConversion, TLibererConversion> conversion(new TConversion);
  const core::TDescriptionType& courant = DescriptionStockee();
  for (const TChampDispositionVlq& ancien : *AChamps) {
    using G = TConversion::Genre;
    TConversion::TChamp c;
    const core::TChampDescription* cible = nullptr;
    for (const core::TChampDescription& d : courant.Champs)
      if (d.Nom == ancien.Nom && d.Type) cible = &d;
    const core::TDescriptionType* source = nullptr;
    if (cible && cible->Type->Nom == ancien.Type && core::TailleDeclaree(*cible->Type) == ancien.Taille) {
      source = cible->Type;
      c.G = G::Direct;
    } else if (NomDeTexte(ancien.Type)) {
      c.G = cible && EstTexte(*cible->Type) ? G::Texte : G::SauterTexte;
    } else {
      source = TypeDeNom(ancien.Type, ancien.Taille);
      if (!source)
        throw objectdb::EExceptionLectureFichier(FNomDonnee + u" : le champ " + ancien.Nom + u" d'une révision "
                                                 u"antérieure est de type " + ancien.Type + u" " +
                                                 platform::U16(std::to_string(ancien.Taille)) +
                                                 u", inconnu de ce programme");
      if (cible && EstEntier(*source) && EstEntier(*cible->Type))
        c.G = G::Entier;
      else if (cible && EstFlottant(*source) && EstFlottant(*cible->Type))
        c.G = G::Flottant;
      else
        c.G = G::Sauter;
    }
    if (cible) {
      c.Cible = cible->Type;
      c.Offset = static_cast<size_t>(cible->Offset);
    }
    c.Source = source;
    if (source) {
      c.Serialisateur = core::CreerSerialisateurParametre(source);
      c.Natif = c.Serialisateur ? c.Serialisateur->SerialisateurNatif() : nullptr;
      if (!c.Natif)
        throw objectdb::EExceptionLectureFichier(FNomDonnee + u" : le champ " + ancien.Nom + u" d'une révision "
                                                 u"antérieure ne peut être lu");
      if (c.G != G::Direct) {
        const size_t mots = (c.Natif->TailleNative() + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        c.Tampon.reset(new std::max_align_t[std::max<size_t>(mots, 1)]);
        c.Natif->Construire(c.Tampon.get());
      }
    }
    conversion->Champs.push_back(std::move(c));
  }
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
  FConversion->Lire(*AFormateur, static_cast<uint8_t*>(AConteneur->AdresseValeur()), FNomDonnee);
}

void TNetTableVlqBase::EcrireNetArticleALaMain(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneur) {
  // Always the current record.
  if (!FSerialisateur || !AConteneur)
    throw objectdb::EExceptionEcritureFichier(u"Table sans format d'article : " + FNomDonnee);
  FSerialisateur->ConteneurVersFormateur(AConteneur, AFormateur, true);
}

using formats::shared::IdentEnNumeroDeserialisation;
using formats::shared::NumeroEnIdentSerialisation;

bool TNetTableVlqBase::EnLectureDeSection() const {
  return EtatBase(objectdb::TypeEtatBase::ebEnChargement);
}

TRef<core::IErreur> TNetTableVlqBase::IdentsEnNumeros(void* AArticle) {
  TRef<core::IErreur> erreur;
  if (!FXi) return erreur;
  const bool section = EnLectureDeSection();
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
    r->SetValeur(AArticle, IdentEnNumeroDeserialisation(cible, ident, false, FXi, erreur));
  }
  return erreur;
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
  TNetXiQdr::FaireApresLectureDonnee(AErreur);
}

}  // namespace formats::product
