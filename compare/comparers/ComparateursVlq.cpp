#include "compare/comparers/ComparateursVlq.h"

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <typeindex>

#include "compare/comparers/MasqueLigne.h"
#include "compare/comparers/TextesComparaison.h"
#include "core/Calendrier.h"
#include "core/Chaines.h"
#include "core/Domaine.h"
#include "core/ParametresMethodes.h"
#include "core/Type_LoginCrypte.h"
#include "objectdb/DescriptionsChamps.h"
#include "platform/Texte.h"

namespace compare {

using objectdb::TInfoChamp;
using objectdb::TXiClientServeur_;

namespace {

bool EstType(const core::TDescriptionType* AType, const core::TDescriptionType& AAttendu) { return AType == &AAttendu; }
const core::TDescriptionType& TypeLogin() {
  return core::QuorvelDescriptionDe(static_cast<core::TypeLoginCrypte*>(nullptr));
}
const core::TDescriptionType& TypeMotDePasse() {
  return core::QuorvelDescriptionDe(static_cast<core::TypeMotDePasseCrypte*>(nullptr));
}

// Whether a value of type AType can be read as the kind says.
bool GenreConvient(TGenreChamp AGenre, const core::TDescriptionType* AType) {
  using core::TTypeKind;
  if (!AType) return false;
  const TTypeKind k = AType->Genre;
  switch (AGenre) {
    case TGenreChamp::Entier:
      return k == TTypeKind::tkInteger && AType->Taille == 4;
    case TGenreChamp::Brut16:
      return k == TTypeKind::tkInteger && AType->Taille == 2;
    case TGenreChamp::Reference:
      return k == TTypeKind::tkInteger && AType->Taille == 4;
    case TGenreChamp::Booleen:
      return k == TTypeKind::tkEnumeration && AType->Taille == 1 && AType->Max == 1;
    case TGenreChamp::Date:
      return k == TTypeKind::tkFloat && AType->Taille == 8;
    case TGenreChamp::Reel:
      return k == TTypeKind::tkFloat && (AType->Taille == 4 || AType->Taille == 8);
    case TGenreChamp::Chaine:
      return k == TTypeKind::tkUString;
    case TGenreChamp::ChaineFixe:
      return AType->Taille > 2 && k != TTypeKind::tkUString && AType->AttributStringRepr;
    case TGenreChamp::Enumeration:
    case TGenreChamp::NomEnumeration:
    case TGenreChamp::Ordinal:
      return k == TTypeKind::tkEnumeration;
    case TGenreChamp::Semaines:
      return AType->Taille == sizeof(core::TypeDomaine) && k != TTypeKind::tkFloat;
    case TGenreChamp::Login:
      return EstType(AType, TypeLogin());
    case TGenreChamp::MotDePasse:
      return EstType(AType, TypeMotDePasse());
    case TGenreChamp::Propre:
      return true;
  }
  return false;
}

const TInfoChamp* Resoudre(const TDescriptionComparateurVlq& D, const objectdb::TInfosChamps& AInfos,
                           const char16_t* AChemin) {
  const TInfoChamp* c = AChemin ? AInfos.GetInfoChamp(AChemin) : nullptr;
  if (!c)
    throw std::logic_error(platform::U8(String(D.FNom) + u" : champ inconnu " + (AChemin ? AChemin : u"(aucun)")));
  return c;
}

void Verifier(const TDescriptionComparateurVlq& D, const TInfoChamp& AChamp, bool AConvient) {
  if (!AConvient)
    throw std::logic_error(
        platform::U8(String(D.FNom) + u" : le champ " + AChamp.FNomChamp + u" n'est pas du genre décrit"));
}

const core::TDescriptionType* TypeValeur(const TChampCompare& AChamp, const TInfoChamp& AInfo) {
  if (!AChamp.FTableau) return AInfo.FTypeInfo;
  return AInfo.FTypeInfo && AInfo.FTypeInfo->Genre == core::TTypeKind::tkArray ? AInfo.FTypeInfo->TypeElement : nullptr;
}

template <class T>
const T& Valeur(const void* ALigne, core::Integer AOffset) {
  return *reinterpret_cast<const T*>(static_cast<const uint8_t*>(ALigne) + AOffset);
}

// A fixed-capacity string's text, a float's default text.
String TexteDeType(const core::TDescriptionType& AType, const void* AValeur) {
  if (AType.AttributStringRepr && AType.AttributStringRepr->ToStringRepr)
    return AType.AttributStringRepr->ToStringRepr(AValeur);
  std::ostringstream os;
  if (AType.Taille == 4)
    os << *static_cast<const float*>(AValeur);
  else
    os << *static_cast<const double*>(AValeur);
  return platform::U16(os.str());
}

String Message(const String& ALibelle, const String& AValeur1, const String& AValeur2) {
  return u"Article1." + ALibelle + u" = " + AValeur1 + u" et Article2." + ALibelle + u" = " + AValeur2;
}

}  // namespace

namespace {

const objectdb::TReferencement* ReferenceDeclaree(const TXiClientServeur_& ATable, const TInfoChamp* AChamp) {
  for (const auto& r : ATable.Referencements())
    if (r->FChamp == AChamp) return r.get();
  return nullptr;
}

// The field, and its declared reference when a reference names no table.
TChampResolu ResoudreChamp(const TDescriptionComparateurVlq& D, TXiClientServeur_& ATable, const char16_t* AChemin,
                           bool AReference, const TTableReferencee& AReferencee) {
  TChampResolu r{Resoudre(D, ATable.GetInfosChamps(), AChemin)};
  if (AReference && !AReferencee.Donnee()) {
    r.FReference = ReferenceDeclaree(ATable, r.FInfo);
    if (!r.FReference)
      throw std::logic_error(platform::U8(String(D.FNom) + u" : aucune table pour la référence " + AChemin));
  }
  return r;
}

}  // namespace

TDescriptionResolue ResoudreDescription(const TDescriptionComparateurVlq& D, TXiClientServeur_& ATable) {
  TDescriptionResolue r;
  for (const TTraduction& t : D.FTraductions) {
    if (!t.FTable.Donnee())
      throw std::logic_error(platform::U8(String(D.FNom) + u" : traduction sans table " + t.FChemin));
    r.FTraductions.push_back(ResoudreChamp(D, ATable, t.FChemin, true, t.FTable));
    Verifier(D, *r.FTraductions.back().FInfo,
             GenreConvient(TGenreChamp::Reference, r.FTraductions.back().FInfo->FTypeInfo));
  }
  for (const TChampCompare& ch : D.FChamps) {
    const TChampResolu c =
        ResoudreChamp(D, ATable, ch.FChemin ? ch.FChemin : ch.FLibelle, ch.FGenre == TGenreChamp::Reference, ch.FTable);
    bool convient = GenreConvient(ch.FGenre, TypeValeur(ch, *c.FInfo));
    if (ch.FGenre == TGenreChamp::Enumeration) convient = convient && ch.FMessageFixe;
    if (ch.FGenre == TGenreChamp::Propre) convient = (ch.FPropre != nullptr) != (ch.FPropreErreurs != nullptr);
    Verifier(D, *c.FInfo, convient);
    r.FChamps.push_back(c);
  }
  for (const TPartieInfos& p : D.FInfos) {
    const TChampResolu c = ResoudreChamp(D, ATable, p.FChemin, p.FGenre == TGenrePartie::Reference, p.FTable);
    const core::TDescriptionType* t = c.FInfo->FTypeInfo;
    bool convient = true;
    switch (p.FGenre) {
      case TGenrePartie::Texte:
        convient = GenreConvient(TGenreChamp::Chaine, t) || GenreConvient(TGenreChamp::ChaineFixe, t);
        break;
      case TGenrePartie::Nombre:
        convient = t && t->Genre == core::TTypeKind::tkInteger;
        break;
      case TGenrePartie::DateCourte:
        convient = GenreConvient(TGenreChamp::Date, t);
        break;
      case TGenrePartie::Reference:
        convient = GenreConvient(TGenreChamp::Reference, t);
        break;
    }
    Verifier(D, *c.FInfo, convient);
    r.FInfos.push_back(c);
  }
  if (D.FTitre == TGenreTitre::AvecDestEtChamp) r.FTitre = Resoudre(D, ATable.GetInfosChamps(), D.FCheminTitre);
  if (D.FTitre == TGenreTitre::Format && !D.FFormatTitre)
    throw std::logic_error(platform::U8(String(D.FNom) + u" : titre sans format"));
  if (!D.FIndex && !D.FRecherche) throw std::logic_error(platform::U8(String(D.FNom) + u" : aucune recherche"));
  if (D.FNonTrouve == TGenreNonTrouve::Multiligne && !D.FLignesNonTrouve)
    throw std::logic_error(platform::U8(String(D.FNom) + u" : message non trouvé sans lignes"));
  return r;
}

std::optional<std::type_index> ClasseReferencee(const TTableReferencee& ATable, const TChampResolu& AChamp,
                                                const void* ALigneSrc) {
  if (ATable.FChoix) {
    const std::type_info* c = ATable.FChoix(ALigneSrc);
    return c ? std::optional<std::type_index>(*c) : std::nullopt;
  }
  if (ATable.FClasse) return std::type_index(*ATable.FClasse);
  const TXiClientServeur_* cible = AChamp.FReference ? AChamp.FReference->TableReferencee(ALigneSrc) : nullptr;
  return cible ? std::optional<std::type_index>(cible->ClassTypeXiCS()) : std::nullopt;
}

// ---------------------------------------------------------------------------

TComparateurVlq::TComparateurVlq(const TDescriptionComparateurVlq& ADescription, TComparateurBasesQdr* AComparateurs,
                                 TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest)
    : TComparateurTableVlq(AComparateurs, ABaseXiSrc, ABaseXiDest),
      FDescription(ADescription),
      FTableSrc(Table(ABaseXiSrc)),
      FTableDest(Table(ABaseXiDest)),
      FResolue(ResoudreDescription(ADescription, FTableSrc)) {}

TXiClientServeur_& TComparateurVlq::Table(TBaseXiQdr& ABase) const {
  TXiClientServeur_* t = ABase.GetTable(std::type_index(*FDescription.FClasse));
  if (!t) throw std::logic_error(platform::U8(String(FDescription.FNom) + u" : table absente de la base"));
  return *t;
}

TXiClientServeur_& TComparateurVlq::TableDe(TBaseXiQdr& ABase) const {
  if (&ABase == &BaseSrc()) return FTableSrc;
  if (&ABase == &BaseDest()) return FTableDest;
  return Table(ABase);
}

const void* TComparateurVlq::Ligne(TBaseXiQdr& ABase, Cardinal ANumero) const {
  TXiClientServeur_& t = TableDe(ABase);
  const void* l = t.Contenu(ANumero);
  if (!l) throw objectdb::EExceptionArticleInexistant(&t, ANumero);
  return l;
}

IComparateurTable* TComparateurVlq::ComparateurDe(std::type_index AClasse) {
  for (const auto& [classe, comparateur] : FComparateursConnus)
    if (classe == AClasse) return comparateur;
  TRef<IComparateurTable> c;
  if (!FComparateurs || !FComparateurs->GetComparateurTable(AClasse, c)) c.Reset();
  FComparateursConnus.emplace_back(AClasse, c.Get());
  return c.Get();
}

bool TComparateurVlq::Traduire(std::optional<std::type_index> AClasse, Cardinal ANumero, bool ANulleOK,
                               Cardinal& ATraduit) {
  ATraduit = 0;
  IComparateurTable* c = AClasse ? ComparateurDe(*AClasse) : nullptr;
  return c && c->RechercheDepuisNumero(ANumero, ATraduit, ANulleOK);
}

String TComparateurVlq::InfosDe(std::optional<std::type_index> AClasse, Cardinal ANumero, const String& ATypeBase) {
  String infos;
  if (IComparateurTable* c = AClasse ? ComparateurDe(*AClasse) : nullptr) c->InfosErreur(ANumero, ATypeBase, infos);
  return infos;
}

// ---------------------------------------------------------------------------

std::optional<Cardinal> TComparateurVlq::Rechercher(const void* ALigneSrc) {
  const TDescriptionComparateurVlq& D = FDescription;
  std::optional<TMasque> masque;
  const void* cle = ALigneSrc;
  if (!D.FTraductions.empty() || D.FTraductionsPropres) {
    masque.emplace(FTableSrc, ALigneSrc);
    cle = masque->Get();
    if (D.FTraductionsPropres && !D.FTraductionsPropres(*this, ALigneSrc, masque->Get())) return 0;
    for (size_t i = 0; i < D.FTraductions.size(); ++i) {
      const TTraduction& t = D.FTraductions[i];
      const TChampResolu& r = FResolue.FTraductions[i];
      Cardinal& champ = *reinterpret_cast<Cardinal*>(static_cast<uint8_t*>(masque->Get()) + r.FInfo->FOffset);
      if (t.FZeroGarde && champ == 0) continue;
      Cardinal traduit = 0;
      if (!Traduire(ClasseReferencee(t.FTable, r, ALigneSrc), champ, t.FNulleOK, traduit)) {
        if (!t.FEchecDonneZero) return 0;
        traduit = 0;
      }
      champ = traduit;
    }
  }
  if (D.FRecherche) return D.FRecherche(FBaseXiDest, cle);
  return D.FIndex(FTableDest)->TrouverNumero_(cle, D.FNiveau);
}

bool TComparateurVlq::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) {
  const void* ligne = FTableSrc.Contenu(ANumeroSrc);
  return Reponse(ligne ? Rechercher(ligne) : std::nullopt, ANumeroSrc, ANumeroDest, AReferenceNulleOK);
}

bool TComparateurVlq::RechercheDepuisArticle(const void* AArticle, Cardinal& ANumeroDest) {
  if (!FDescription.FRechercheDepuisArticle || !AArticle)
    return TComparateurTableQdr::RechercheDepuisArticle(AArticle, ANumeroDest);
  ANumeroDest = Rechercher(AArticle).value_or(0);
  return ANumeroDest != 0;
}

// ---------------------------------------------------------------------------

String TComparateurVlq::Titre(const void* ALigne1, const void* ALigne2, Cardinal ANumero1) {
  const Cardinal ident1 = FTableSrc.GetIdent_(ALigne1);
  const String debut = kTitreDifference + Decimal(ident1);
  const auto avecDest = [&] { return debut + kAvecArticleDIdent + Decimal(FTableDest.GetIdent_(ALigne2)); };
  switch (FDescription.FTitre) {
    case TGenreTitre::Defaut:
      return debut;
    case TGenreTitre::AvecDestEtInfos:
      return avecDest() + InfosErreurSource(ANumero1);
    case TGenreTitre::AvecInfos:
      return debut + u" " + InfosErreurSource(ANumero1);
    case TGenreTitre::AvecDestEtChamp:
      return avecDest() + u" (" + TexteValeurChamp(*FResolue.FTitre, ALigne1) + u")";
    case TGenreTitre::Format:
      return core::FormaterMessage(FDescription.FFormatTitre, {static_cast<core::Int64>(ident1),
                                                               static_cast<core::Int64>(FTableDest.GetIdent_(ALigne2))});
  }
  return debut;
}

void TComparateurVlq::MessagesChamp(size_t AIndice, const void* ALigne1, const void* ALigne2,
                                    std::vector<String>& AMessages) {
  const TChampCompare& ch = FDescription.FChamps[AIndice];
  const TInfoChamp& info = *FResolue.FChamps[AIndice].FInfo;
  if (ch.FGenre == TGenreChamp::Propre) {
    if (ch.FPropre) ch.FPropre(ALigne1, ALigne2, AMessages);
    return;
  }
  const core::TDescriptionType& type = *TypeValeur(ch, info);
  const core::Integer taille = type.Taille;
  const size_t entrees = ch.FTableau ? static_cast<size_t>(info.FTypeInfo->NombreElements) : 1;
  for (size_t k = 0; k < entrees; ++k) {
    const core::Integer offset = info.FOffset + static_cast<core::Integer>(k) * taille;
    const void* a = static_cast<const uint8_t*>(ALigne1) + offset;
    const void* b = static_cast<const uint8_t*>(ALigne2) + offset;
    bool differe = false;
    String v1, v2;
    switch (ch.FGenre) {
      case TGenreChamp::Entier:
      case TGenreChamp::Brut16: {
        const core::Int64 x = type.LireOrdinal(a), y = type.LireOrdinal(b);
        if ((differe = x != y)) v1 = Decimal(x), v2 = Decimal(y);
        break;
      }
      case TGenreChamp::Reference: {
        // Both Idents in the table the source row designates, unless each row says its own.
        const std::optional<std::type_index> classe = ClasseReferencee(ch.FTable, FResolue.FChamps[AIndice], ALigne1);
        const std::optional<std::type_index> classe2 =
            ch.FTableParLigne ? ClasseReferencee(ch.FTable, FResolue.FChamps[AIndice], ALigne2) : classe;
        TXiClientServeur_* t1 = classe ? FBaseXiSrc.GetTable(*classe) : nullptr;
        TXiClientServeur_* t2 = classe2 ? FBaseXiDest.GetTable(*classe2) : nullptr;
        const Cardinal n2 = *static_cast<const Cardinal*>(b);
        const Cardinal x = IdentDe(t1, *static_cast<const Cardinal*>(a)), y = IdentDe(t2, n2);
        if ((differe = x != y)) {
          v1 = Decimal(x), v2 = Decimal(y);
          if (ch.FAvecInfos) v2 += u" (" + InfosDe(classe2, n2, kBaseDest) + u")";
        }
        break;
      }
      case TGenreChamp::Booleen: {
        const bool x = *static_cast<const bool*>(a), y = *static_cast<const bool*>(b);
        if ((differe = x != y)) v1 = Booleen(x), v2 = Booleen(y);
        break;
      }
      case TGenreChamp::Date: {
        const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
        if ((differe = x != y))
          v1 = core::TMethodesDateTime::TexteValeur(x), v2 = core::TMethodesDateTime::TexteValeur(y);
        break;
      }
      case TGenreChamp::Reel: {
        differe = taille == 4 ? *static_cast<const float*>(a) != *static_cast<const float*>(b)
                              : *static_cast<const double*>(a) != *static_cast<const double*>(b);
        if (differe) v1 = TexteDeType(type, a), v2 = TexteDeType(type, b);
        break;
      }
      case TGenreChamp::Chaine: {
        const String& x = *static_cast<const String*>(a);
        const String& y = *static_cast<const String*>(b);
        if ((differe = x != y)) v1 = x, v2 = y;
        break;
      }
      case TGenreChamp::ChaineFixe:
        if ((differe = std::memcmp(a, b, static_cast<size_t>(taille)) != 0))
          v1 = TexteDeType(type, a), v2 = TexteDeType(type, b);
        break;
      case TGenreChamp::Enumeration:
      case TGenreChamp::NomEnumeration: {
        const core::Int64 x = type.LireOrdinal(a), y = type.LireOrdinal(b);
        if ((differe = x != y)) v1 = type.NomValeur(x), v2 = type.NomValeur(y);
        break;
      }
      case TGenreChamp::Ordinal: {
        const core::Int64 x = type.LireOrdinal(a), y = type.LireOrdinal(b);
        if ((differe = x != y)) v1 = Decimal(x), v2 = Decimal(y);
        break;
      }
      case TGenreChamp::Semaines: {
        const auto& x = *static_cast<const core::TypeDomaine*>(a);
        const auto& y = *static_cast<const core::TypeDomaine*>(b);
        if ((differe = core::TypeDomaine::Different(x, y))) v1 = x.VersChaine(), v2 = y.VersChaine();
        break;
      }
      case TGenreChamp::Login: {
        const auto& x = *static_cast<const core::TypeLoginCrypte*>(a);
        const auto& y = *static_cast<const core::TypeLoginCrypte*>(b);
        if ((differe = !core::LoginsCryptesEgaux(x, y)))
          v1 = core::LoginCrypteVersChaine(x), v2 = core::LoginCrypteVersChaine(y);
        break;
      }
      case TGenreChamp::MotDePasse:
        // Compared in clear in memory, never shown.
        if ((differe = !MotsDePasseEgaux(*static_cast<const core::TypeMotDePasseCrypte*>(a),
                                         *static_cast<const core::TypeMotDePasseCrypte*>(b))))
          v1 = v2 = u"****";
        break;
      case TGenreChamp::Propre:
        break;
    }
    if (!differe) continue;
    if (ch.FMessageFixe) {
      AMessages.push_back(ch.FMessageFixe);
    } else if (ch.FFormat) {
      AMessages.push_back(core::FormaterMessage(ch.FFormat, {v1, v2}));
    } else {
      String libelle = ch.FLibelle;
      if (ch.FTableau) libelle += u"[" + Decimal(info.FTypeInfo->Min + static_cast<core::Int64>(k)) + u"]";
      if (ch.FGenre == TGenreChamp::Reference) libelle += u"(Ident)";
      AMessages.push_back(Message(libelle, v1, v2));
    }
  }
}

void TComparateurVlq::Comparer(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) {
  if (FDescription.FChamps.empty()) return TComparateurTableQdr::Comparer(ANumero1, ANumero2, AErreur);
  const void* l1 = Ligne(FBaseXiSrc, ANumero1);
  const void* l2 = Ligne(FBaseXiDest, ANumero2);
  AErreur.Reset();
  std::vector<TRef<IErreur>> erreurs;
  std::vector<String> messages;
  for (size_t i = 0; i < FDescription.FChamps.size(); ++i) {
    const TChampCompare& ch = FDescription.FChamps[i];
    if (ch.FCondition && !ch.FCondition(l1)) continue;
    if (ch.FPropreErreurs) {
      ch.FPropreErreurs(*this, l1, l2, erreurs);
      continue;
    }
    messages.clear();
    MessagesChamp(i, l1, l2, messages);
    for (const String& m : messages) erreurs.push_back(core::NouvelleErreur(m));
  }
  if (erreurs.empty()) return;
  const String titre = Titre(l1, l2, ANumero1);
  for (const TRef<IErreur>& e : erreurs) core::AjouterAErreur(e, AErreur, titre);
}

bool TComparateurVlq::ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) {
  if (!FDescription.FComparerCleUnique) return TComparateurTableQdr::ComparerCleUnique(ANumero1, ANumero2, AErreur);
  return FDescription.FComparerCleUnique(*this, ANumero1, ANumero2, AErreur);
}

void TComparateurVlq::CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) {
  switch (FDescription.FNonTrouve) {
    case TGenreNonTrouve::Defaut:
      return TComparateurTableQdr::CreerErreurArticleNonTrouve(ANumeroSrc, AErreur);
    case TGenreNonTrouve::Commun: {
      const void* l = Ligne(FBaseXiSrc, ANumeroSrc);
      AErreur = core::NouvelleErreur(kNonTrouveCommun + Decimal(FTableSrc.GetIdent_(l)) + u" " +
                                     InfosErreurSource(ANumeroSrc));
      return;
    }
    case TGenreNonTrouve::Multiligne: {
      const void* l = Ligne(FBaseXiSrc, ANumeroSrc);
      String m = kEnteteNonTrouve + Decimal(FTableSrc.GetIdent_(l)) + u"\r\n";
      m += FDescription.FLignesNonTrouve(*this, l);
      AErreur = core::NouvelleErreur(m);
      return;
    }
  }
}

void TComparateurVlq::InfosErreur(Cardinal ANumeroSrc, const String& ATypeBase, String& AInfos) {
  AInfos.clear();
  TBaseXiVlq* base = GetBaseXi(ATypeBase);
  if (FDescription.FInfos.empty() || !base) return;
  const void* l = TableDe(*base).Contenu(ANumeroSrc);
  if (!l) return;
  for (size_t i = 0; i < FDescription.FInfos.size(); ++i) {
    const TPartieInfos& p = FDescription.FInfos[i];
    const TInfoChamp& c = *FResolue.FInfos[i].FInfo;
    switch (p.FGenre) {
      case TGenrePartie::Texte:
        AInfos += p.FPrefixe + TexteValeurChamp(c, l);
        break;
      case TGenrePartie::Nombre:
        AInfos += p.FPrefixe + Decimal(c.FTypeInfo->LireOrdinal(c.Adresse(l)));
        break;
      case TGenrePartie::DateCourte:
        AInfos += p.FPrefixe + core::TMethodesCalendrier::DateCourte(*static_cast<const double*>(c.Adresse(l)));
        break;
      case TGenrePartie::Reference: {
        const String infos = InfosDe(ClasseReferencee(p.FTable, FResolue.FInfos[i], l),
                                     *static_cast<const Cardinal*>(c.Adresse(l)), ATypeBase);
        if (!infos.empty()) AInfos += p.FPrefixe + infos;
        break;
      }
    }
  }
  if (FDescription.FInfosRognees) core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(AInfos);
}

// ---------------------------------------------------------------------------

const std::vector<const TDescriptionComparateurVlq*>& DescriptionsComparateursVlq() {
  static const std::vector<const TDescriptionComparateurVlq*> d = [] {
    std::vector<const TDescriptionComparateurVlq*> r;
    for (const auto* liste : {&DescriptionsVlqEleves(), &DescriptionsVlqClasses(), &DescriptionsVlqVieScolaire(),
                              &DescriptionsVlqRelations()})
      for (const TDescriptionComparateurVlq& x : *liste) r.push_back(&x);
    return r;
  }();
  return d;
}

void CreerComparateursVlq(TComparateurBasesQdr& AComparateurs, TBaseXiVlq& ASrc, TBaseXiVlq& ADest,
                          TComparateursTables& AComparateursTables) {
  for (const TDescriptionComparateurVlq* d : DescriptionsComparateursVlq())
    AComparateursTables[std::type_index(*d->FClasse)] = core::Creer<TComparateurVlq>(*d, &AComparateurs, ASrc, ADest);
}

}  // namespace compare
