package bridgetest;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/** What the test Java classes were asked, and what they answer: both set and read by the C++ tests. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private Recorder() {}

    /** Records "method(arg,arg)"; throws when the test asked this method to. */
    public static synchronized void call(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            line.append(args[i]);
        }
        calls.add(line.append(')').toString());
        if (throwing.contains(method)) throw new IllegalStateException(method + " was told to fail");
    }

    /** The answer set for the method; null when none was. */
    public static synchronized String answer(String method) {
        return answers.get(method);
    }

    public static synchronized void setAnswer(String method, String text) {
        answers.put(method, text);
    }

    public static synchronized void throwFrom(String method) {
        throwing.add(method);
    }

    /** The calls since the last take, one a line. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        throwing.clear();
    }
}
