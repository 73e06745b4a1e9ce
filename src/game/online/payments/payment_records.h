#pragma once

#include <string>
#include <vector>

#include "engine/scene/describe.h"

// The requests and replies of the payment service. The names and the order of the fields are those of its JSON.

namespace reef {

/// A sum of money; the total is a decimal number.
struct PaymentAmount {
    std::string total;
    std::string currency;

    DESCRIBE(PaymentAmount, FIELDS(total, currency))
};

/// Something that can be done next with a payment.
struct PaymentLink {
    std::string href;
    std::string rel;
    std::string method;

    DESCRIBE(PaymentLink, FIELDS(href, rel, method))
};

/// Where goods are sent.
struct PaymentAddress {
    std::string recipient_name;
    std::string line1;
    std::string city;
    std::string state;
    std::string postal_code;
    std::string country_code;

    DESCRIBE(PaymentAddress, FIELDS(recipient_name, line1, city, state, postal_code, country_code))
};

/// Where the payer's browser goes afterwards.
struct PaymentRedirects {
    std::string return_url;
    std::string cancel_url;

    DESCRIBE(PaymentRedirects, FIELDS(return_url, cancel_url))
};

/// A payer of whom no more is known than how they pay.
struct PaymentMethod {
    std::string payment_method;

    DESCRIBE(PaymentMethod, FIELDS(payment_method))
};

/// What was bought, as the replies list it.
struct PaymentItemList {
    struct Item {
        std::string name;
        std::string description;
        std::string price;
        std::string currency;
        std::string quantity;

        DESCRIBE(Item, FIELDS(name, description, price, currency, quantity))
    };

    std::vector<Item> items;
    PaymentAddress shipping_address;

    DESCRIBE(PaymentItemList, FIELDS(items, shipping_address))
};

/// An access token; it expires after a number of seconds.
struct GetTokenResponse {
    std::string scope;
    std::string access_token;
    std::string token_type;
    std::string app_id;
    std::string expires_in;

    DESCRIBE(GetTokenResponse, FIELDS(scope, access_token, token_type, app_id, expires_in))
};

/// Why a request was refused.
struct ErrorResponse {
    struct Detail {
        std::string field;
        std::string issue;

        DESCRIBE(Detail, FIELDS(field, issue))
    };

    std::string name;
    std::string message;
    std::string information_link;
    std::string debug_id;
    std::vector<Detail> details;

    DESCRIBE(ErrorResponse, FIELDS(name, message, information_link, debug_id, details))
};

/// A payment to be created.
struct PreparePaymentRequest {
    struct Item {
        std::string name;
        std::string description;
        std::string quantity;
        std::string price;
        std::string currency;

        DESCRIBE(Item, FIELDS(name, description, quantity, price, currency))
    };

    struct ItemList {
        std::vector<Item> items;

        DESCRIBE(ItemList, FIELDS(items))
    };

    struct Transaction {
        PaymentAmount amount;
        ItemList item_list;
        std::string description;
        std::string invoice_number;

        DESCRIBE(Transaction, FIELDS(amount, item_list, description, invoice_number))
    };

    std::string intent;
    PaymentMethod payer;
    std::vector<Transaction> transactions;
    PaymentRedirects redirect_urls;

    DESCRIBE(PreparePaymentRequest, FIELDS(intent, payer, transactions, redirect_urls))
};

/// A new payment. One of its links is where the payer approves it.
struct PreparePaymentResponse {
    struct Transaction {
        PaymentAmount amount;
        std::string description;

        DESCRIBE(Transaction, FIELDS(amount, description))
    };

    std::string id;
    std::string intent;
    std::string state;
    std::string create_time;
    PaymentMethod payer;
    std::vector<Transaction> transactions;
    std::vector<PaymentLink> links;

    DESCRIBE(PreparePaymentResponse, FIELDS(id, intent, state, create_time, payer, transactions, links))
};

/// A payment as it stands.
struct GetPaymentInfoResponse {
    struct PayerInfo {
        std::string email;
        std::string first_name;
        std::string payer_id;
        std::string country_code;

        DESCRIBE(PayerInfo, FIELDS(email, first_name, payer_id, country_code))
    };

    struct Payer {
        std::string payment_method;
        std::string status;
        PayerInfo payer_info;

        DESCRIBE(Payer, FIELDS(payment_method, status, payer_info))
    };

    struct Payee {
        std::string email;

        DESCRIBE(Payee, FIELDS(email))
    };

    struct Transaction {
        PaymentAmount amount;
        Payee payee;
        std::string description;
        std::string invoice_number;
        PaymentItemList item_list;

        DESCRIBE(Transaction, FIELDS(amount, payee, description, invoice_number, item_list))
    };

    std::string id;
    std::string intent;
    std::string state;
    std::string cart;
    std::string create_time;
    std::string update_time;
    Payer payer;
    std::vector<Transaction> transactions;
    PaymentRedirects redirect_urls;
    std::vector<PaymentLink> links;

    DESCRIBE(GetPaymentInfoResponse,
             FIELDS(id, intent, state, cart, create_time, update_time, payer, transactions, redirect_urls, links))
};

/// The order to carry out a payment that this payer has approved.
struct ExecutePaymentRequest {
    std::string payer_id;

    DESCRIBE(ExecutePaymentRequest, FIELDS(payer_id))
};

/// A payment that was to be carried out; its state tells whether it was.
struct ExecutePaymentResponse {
    struct PayerInfo {
        std::string email;
        std::string first_name;
        std::string payer_id;
        std::string country_code;
        PaymentAddress shipping_address;

        DESCRIBE(PayerInfo, FIELDS(email, first_name, payer_id, country_code, shipping_address))
    };

    struct Payer {
        std::string payment_method;
        std::string status;
        PayerInfo payer_info;

        DESCRIBE(Payer, FIELDS(payment_method, status, payer_info))
    };

    struct Payee {
        std::string merchant_id;
        std::string email;

        DESCRIBE(Payee, FIELDS(merchant_id, email))
    };

    struct Details {
        std::string subtotal;

        DESCRIBE(Details, FIELDS(subtotal))
    };

    struct Amount {
        std::string total;
        std::string currency;
        Details details;

        DESCRIBE(Amount, FIELDS(total, currency, details))
    };

    struct Fee {
        std::string value;
        std::string currency;

        DESCRIBE(Fee, FIELDS(value, currency))
    };

    struct Sale {
        std::string id;
        std::string state;
        std::string payment_mode;
        std::string protection_eligibility;
        std::string protection_eligibility_type;
        std::string parent_payment;
        std::string create_time;
        std::string update_time;
        Amount amount;
        Fee transaction_fee;
        std::vector<PaymentLink> links;

        DESCRIBE(Sale, FIELDS(id, state, payment_mode, protection_eligibility, protection_eligibility_type,
                              parent_payment, create_time, update_time, amount, transaction_fee, links))
    };

    struct RelatedResource {
        Sale sale;

        DESCRIBE(RelatedResource, FIELDS(sale))
    };

    struct Transaction {
        Amount amount;
        Payee payee;
        std::string description;
        std::string invoice_number;
        PaymentItemList item_list;
        std::vector<RelatedResource> related_resources;

        DESCRIBE(Transaction, FIELDS(amount, payee, description, invoice_number, item_list, related_resources))
    };

    std::string id;
    std::string intent;
    std::string state;
    std::string cart;
    std::string create_time;
    Payer payer;
    std::vector<Transaction> transactions;
    PaymentRedirects redirect_urls;
    std::vector<PaymentLink> links;

    DESCRIBE(ExecutePaymentResponse,
             FIELDS(id, intent, state, cart, create_time, payer, transactions, redirect_urls, links))
};

}  // namespace reef
