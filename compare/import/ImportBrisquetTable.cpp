#include "compare/import/ImportBrisquetTable.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/Chaines.h"
#include "model/shared/TableQdr_Commun.h"
#include "objectdb/DescriptionsChamps.h"
#include "objectdb/Index.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace compare::import {

using objectdb::TInfoChamp;
using objectdb::TXiClientServeur_;

// ---- the base ----

TImportBrisquetTable::TImportBrisquetTable(TXiClientServeur_& AXiDest, TComparateurBasesVLQ& AComparateurs)
    : FXiDest(AXiDest), FComparateurs(AComparateurs) {}

TRef<IResultat> TImportBrisquetTable::SupprimerArticleImportBrisquet(objectdb::TNetBase&, const void*) { return {}; }

TRef<IResultat> TImportBrisquetTable::ImportDepuisBrisquet(objectdb::TNetBase&, Cardinal, const void*,
                                                           TTranslateurCle&) {
  return {};
}

objectdb::TListeProxiesServicesInvocables* TImportBrisquetTable::GetProxiesDest() const {
  return BaseDest().ListeProxies();
}

objectdb::TListeProxiesServicesInvocables& TContexteImport::Proxies() const {
  objectdb::TListeProxiesServicesInvocables* p = Importeur.GetProxiesDest();
  if (!p) throw std::runtime_error("la base de destination n'a pas de services");
  return *p;
}

// ---- shared rules ----

bool LesChainesSontDifferentes(const String& AChaine1, const String& AChaine2) {
  return core::ComparerSansCasseNiAccents(model::shared::Rogner(AChaine1), model::shared::Rogner(AChaine2)) != 0;
}

TRef<IResultat> SousRegleExceptions(bool AEResultatEnErreur, const std::function<TRef<IResultat>()>& ACorps) {
  try {
    return ACorps();
  } catch (const core::EResultat& e) {
    if (!AEResultatEnErreur) throw;
    return TRef<IResultat>(core::NouvelleErreur(e.Message()));
  } catch (const core::EExceptionSerialisable& e) {
    return TRef<IResultat>(core::NouvelleErreur(e.Message()));
  } catch (const std::exception& e) {
    return TRef<IResultat>(core::NouvelleErreur(platform::U16(e.what())));
  }
}

std::function<bool()>& RoutinePeutModifierAppelEleve() {
  static platform::EtatProcessus<std::function<bool()>> r("compare.import.PeutModifierAppelEleve",
                                                          [] { return false; });
  return *r;
}

namespace {

bool EstTexte(const TInfoChamp& AChamp) {
  const core::TDescriptionType* t = AChamp.FTypeInfo;
  return t && (t->Genre == core::TTypeKind::tkUString || (t->AttributStringRepr && t->AttributStringRepr->ToStringRepr));
}

String TexteDe(const TInfoChamp& AChamp, const void* ALigne) {
  const void* v = AChamp.Adresse(ALigne);
  if (AChamp.FTypeInfo->Genre == core::TTypeKind::tkUString) return *static_cast<const String*>(v);
  return AChamp.FTypeInfo->AttributStringRepr->ToStringRepr(v);
}

bool ChampsEgaux(const TInfoChamp& AChamp, const void* A, const void* B) {
  if (EstTexte(AChamp)) return !LesChainesSontDifferentes(TexteDe(AChamp, A), TexteDe(AChamp, B));
  return std::memcmp(AChamp.Adresse(A), AChamp.Adresse(B), static_cast<size_t>(AChamp.FSize)) == 0;
}

const TInfoChamp* Champ(const TDescriptionImport& D, TXiClientServeur_& ATable, const char16_t* AChemin) {
  const TInfoChamp* c = ATable.GetInfosChamps().GetInfoChamp(AChemin);
  if (!c) throw std::logic_error(platform::U8(String(D.FNom) + u" : champ inconnu " + AChemin));
  return c;
}

bool MemeChamp(const TInfoChamp* A, const TInfoChamp* B) {
  return A == B || (A && B && A->FOffset == B->FOffset && A->FSize == B->FSize);
}

// The numbered index whose key fields are exactly these, in this order.
objectdb::TIndexComparaison_* IndexDeCle(TXiClientServeur_& ATable, const std::vector<const TInfoChamp*>& ACle) {
  for (Cardinal n = 2; n <= ATable.NombreIndexesNumerotes(); ++n) {
    auto* ix = dynamic_cast<objectdb::TIndexComparaison_*>(ATable.IndexComparaison(n));
    if (!ix) continue;
    const std::vector<TInfoChamp*> champs = ix->ChampsIndex();
    if (champs.size() != ACle.size()) continue;
    bool egal = true;
    for (size_t i = 0; i < champs.size() && egal; ++i) egal = MemeChamp(champs[i], ACle[i]);
    if (egal) return ix;
  }
  return nullptr;
}

// The index ignores case but not accents: the school's "6EME" comes before
// the teacher's "6\u00E8me", past the search from his key. From the plain
// form of the key's texts the search starts before every accented form of
// them, where the rule of equal texts (case and accents ignored) meets the
// first. 0 when the key's texts have no other plain form, or none at all.
template <class F>
Cardinal RechercherFormeSimple(objectdb::TIndexComparaison_& AIndex, TXiClientServeur_& ATable, const void* AMasque,
                               F&& AEgaux) {
  void* cle = ATable.AllouerBufferTemporaire(true);
  const platform::GardeSortie liberer([&] { ATable.LibererBufferTemporaire(cle, true); });
  ATable.GestionContenu().FProcCopie(AMasque, cle);
  bool simplifie = false;
  for (const TInfoChamp* c : AIndex.ChampsIndex()) {
    if (!c || !c->FTypeInfo || c->FTypeInfo->Genre != core::TTypeKind::tkUString) continue;
    String& texte = *reinterpret_cast<String*>(static_cast<uint8_t*>(cle) + c->FOffset);
    const String simple = platform::VersAscii(texte);
    if (simple == texte) continue;
    // A character without a plain form becomes "?": that key is no other form of the text.
    if (std::count(simple.begin(), simple.end(), u'?') != std::count(texte.begin(), texte.end(), u'?')) return 0;
    texte = simple;
    simplifie = true;
  }
  if (!simplifie) return 0;
  objectdb::TypeXiSearch_ recherche;
  recherche.InitSearch(&AIndex, cle, 0);
  return recherche.Next() && AEgaux(ATable.Contenu(recherche.FNumero)) ? recherche.FNumero : 0;
}

Cardinal LireCardinal(const TInfoChamp& AChamp, const void* ALigne) {
  Cardinal v = 0;
  std::memcpy(&v, AChamp.Adresse(ALigne), sizeof v);
  return v;
}
void PoserCardinal(const TInfoChamp& AChamp, void* ALigne, Cardinal AValeur) {
  std::memcpy(static_cast<uint8_t*>(ALigne) + AChamp.FOffset, &AValeur, sizeof AValeur);
}
core::Byte LireOctet(const TInfoChamp& AChamp, const void* ALigne) {
  return *static_cast<const core::Byte*>(AChamp.Adresse(ALigne));
}

}  // namespace

TDescriptionImportResolue ResoudreDescriptionImport(const TDescriptionImport& D, TXiClientServeur_& ATable,
                                                    TBaseXiVlq& ABase) {
  TDescriptionImportResolue r;
  for (const TTraductionImport& t : D.FTraductions) {
    const TInfoChamp* c = Champ(D, ATable, t.FChemin);
    if (c->FSize != sizeof(Cardinal))
      throw std::logic_error(platform::U8(String(D.FNom) + u" : la référence " + t.FChemin + u" n'est pas un numéro"));
    TXiClientServeur_* cible = t.FTable ? ABase.GetTable(std::type_index(*t.FTable)) : nullptr;
    if (!cible)
      throw std::logic_error(platform::U8(String(D.FNom) + u" : table absente pour la référence " + t.FChemin));
    r.Traductions.push_back({c, cible->ClassName()});
  }
  if (D.FOrigineMax != 0) {
    r.Origine = Champ(D, ATable, u"OrigineCreation");
    if (r.Origine->FSize != 1)
      throw std::logic_error(platform::U8(String(D.FNom) + u" : origine de création sur plus d'un octet"));
  }
  std::vector<const TInfoChamp*> cle;
  for (const char16_t* c : D.FCle) cle.push_back(Champ(D, ATable, c));
  if (!cle.empty()) r.Index = IndexDeCle(ATable, cle);
  for (const char16_t* c : D.FEgaux) {
    const TInfoChamp* champ = Champ(D, ATable, c);
    if (!EstTexte(*champ) && champ->FSize <= 0)
      throw std::logic_error(platform::U8(String(D.FNom) + u" : champ sans taille " + c));
    r.Egaux.push_back(champ);
  }
  return r;
}

// ---- the described importer ----

TImportBrisquetDecrit::TImportBrisquetDecrit(const TDescriptionImport& ADescription, TXiClientServeur_& AXiDest,
                                             TComparateurBasesVLQ& AComparateurs)
    : TImportBrisquetTable(AXiDest, AComparateurs),
      FDescription(ADescription),
      FResolue(ResoudreDescriptionImport(ADescription, AXiDest, AComparateurs.BaseXiVlqDest())) {}

void TImportBrisquetDecrit::Traduire(TContexteImport& AContexte, void* AMasque) const {
  for (const auto& t : FResolue.Traductions) {
    Cardinal traduit = 0;
    if (!AContexte.Translateur.Translater(t.NomTable, LireCardinal(*t.Champ, AMasque), traduit)) {
      traduit = 0;
      AContexte.ToutTraduit = false;
    }
    PoserCardinal(*t.Champ, AMasque, traduit);
  }
}

Cardinal TImportBrisquetDecrit::RechercherSelon(const TDescriptionImport& D, const TDescriptionImportResolue& R,
                                                TXiClientServeur_& dest, TContexteImport& AContexte,
                                                const void* AMasque) {
  auto egaux = [&](const void* ALigne) {
    for (const TInfoChamp* c : R.Egaux)
      if (!ChampsEgaux(*c, ALigne, AMasque)) return false;
    return true;
  };
  if (R.Origine) {
    const core::Byte origine = LireOctet(*R.Origine, AMasque);
    if (origine >= D.FOrigineMin && origine <= D.FOrigineMax)
      for (const Cardinal n : dest)
        if (LireOctet(*R.Origine, dest.Contenu(n)) == origine) return n;
  }
  if (D.FRecherchePropre)
    if (const Cardinal n = D.FRecherchePropre(AContexte, AMasque)) return n;
  if (R.Index) {
    objectdb::TypeXiSearch_ recherche;
    recherche.InitSearch(R.Index, AMasque, 0);
    if (recherche.Next() && egaux(dest.Contenu(recherche.FNumero))) return recherche.FNumero;
    if (const Cardinal n = RechercherFormeSimple(*R.Index, dest, AMasque, egaux)) return n;
  } else if (!D.FCle.empty()) {
    for (const Cardinal n : dest)
      if (egaux(dest.Contenu(n))) return n;
  }
  if (D.FParIdent) {
    const Cardinal ident = *static_cast<const Cardinal*>(AMasque);
    if (const Cardinal n = ident ? dest.IdentEnNumero(ident) : 0) return n;
  }
  return 0;
}

TRef<IResultat> TImportBrisquetDecrit::Importer(TContexteImport& AContexte, Cardinal ANumeroArticleSource,
                                                const void* AArticleSource) {
  if (FDescription.FPrealable) FDescription.FPrealable(AContexte);
  TMasque masque(GetXiDest(), AArticleSource);
  Traduire(AContexte, masque.Get());
  Cardinal trouve = Rechercher(AContexte, masque.Get());
  TRef<IResultat> resultat;
  if (trouve == 0 && FDescription.FCreation) {
    if (FDescription.FConditionCreation && !FDescription.FConditionCreation(AContexte, masque.Get())) return {};
    resultat = FDescription.FCreation(AContexte, masque.Get(), trouve);
    if (resultat && resultat->GetEstUneErreur()) return resultat;
  }
  if (trouve != 0) AContexte.Translateur.Ajouter(GetNomClasseXiDest(), ANumeroArticleSource, trouve);
  return resultat;
}

TRef<IResultat> TImportBrisquetDecrit::ImportDepuisBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                            Cardinal ANumeroArticleSource, const void* AArticleSource,
                                                            TTranslateurCle& ATranslateur) {
  return SousRegleExceptions(FDescription.FEResultatEnErreur, [&] {
    if (!AArticleSource) throw std::invalid_argument("article source absent");
    TContexteImport contexte{*this, ANetBaseSource, ATranslateur};
    contexte.ArticleSource = AArticleSource;
    return Importer(contexte, ANumeroArticleSource, AArticleSource);
  });
}

}  // namespace compare::import
